#pragma once

#include <QImage>

struct SwsContext;

namespace kalvo {

// Turns the planes of a decoded video picture into an image.
class PixelConverter {
public:
    PixelConverter() = default;
    ~PixelConverter();
    Q_DISABLE_COPY_MOVE(PixelConverter)

    // Four planes and strides in the codec library's `pixelFormat`, of which `kept` is cut from the top left.
    QImage convert(const uchar* const* planes, const int* strides, int pixelFormat, QSize size, QSize kept);
    QImage convertYuv420(const uchar* const* planes, const int* strides, QSize size);

private:
    SwsContext* m_context = nullptr;
};

}  // namespace kalvo
