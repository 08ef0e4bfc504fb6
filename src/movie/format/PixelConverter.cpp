/*
 * Converts decoded picture planes with a libswscale context that is kept from call to call. The
 * picture goes into an oversized image first, from which the wanted part is then copied.
 */
#include "movie/format/PixelConverter.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace kalvo {

PixelConverter::~PixelConverter() {
    sws_freeContext(m_context);
}

QImage PixelConverter::convert(const uchar* const* planes, const int* strides, int pixelFormat, QSize size,
                               QSize kept) {
    // This hands back the old context if the parameters still match, and otherwise frees it and
    // makes a new one, so the member must take the result.
    m_context =
        sws_getCachedContext(m_context, size.width(), size.height(), AVPixelFormat(pixelFormat), size.width(),
                             size.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The converter writes whole blocks of pixels, also at the end of a row.
    const bool hasAlpha = pixelFormat == AV_PIX_FMT_YUVA420P;
    // A width of 33 becomes 64, and the spare row takes what is written past the last one.
    QImage image(FFALIGN(size.width(), 32), size.height() + 1,
                 hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!m_context || image.isNull())
        return {};
    uint8_t* imagePlanes[4] = {image.bits()};
    const int imageStrides[4] = {int(image.bytesPerLine())};
    sws_scale(m_context, planes, strides, 0, size.height(), imagePlanes, imageStrides);

    // The cut is never larger than the picture nor smaller than one pixel.
    image = image.copy(QRect(QPoint(), kept.boundedTo(size).expandedTo({1, 1})));
    return hasAlpha ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

QImage PixelConverter::convertYuv420(const uchar* const* planes, const int* strides, QSize size) {
    return convert(planes, strides, AV_PIX_FMT_YUV420P, size, size);
}

}  // namespace kalvo
