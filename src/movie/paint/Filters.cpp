#include "movie/paint/Filters.h"

#include <QPainter>
#include <cmath>
#include <span>

namespace kalvo {
namespace {

constexpr qreal maxBlur = 255;
constexpr qreal maxOffset = 1000;

std::span<QRgb> rowOf(QImage& image, int y) {
    return {reinterpret_cast<QRgb*>(image.scanLine(y)), size_t(image.width())};
}

// A box of `width` pixels around each pixel: `radius` whole ones on each side, and one more in part.
struct Box {
    explicit Box(qreal width)
        : radius(int((width - 1) / 2)),
          rimWeight(int(((width - 1) / 2 - radius) * 256)),
          scale((1 << 24) / ((2 * radius + 1) * 256 + 2 * rimWeight)) {}

    uchar average(int sum, int rims) const {
        return uchar((quint64(sum * 256 + rims * rimWeight) * scale + (1 << 23)) >> 24);
    }

    int radius;
    int rimWeight;
    int scale;
};

void blurRows(QImage& image, const Box& box) {
    const int step = image.depth() / 8;
    const int length = image.width() * step;
    const int reach = box.radius * step;
    std::vector<uchar> padded(length + 2 * (reach + step));
    const uchar* in = padded.data() + reach + step;
    for (int y = 0; y < image.height(); ++y) {
        uchar* out = image.scanLine(y);
        std::copy_n(out, length, padded.begin() + reach + step);
        for (int channel = 0; channel < step; ++channel) {
            int sum = 0;
            for (int i = channel; i <= channel + reach; i += step)
                sum += in[i];
            for (int i = channel; i < length; i += step) {
                out[i] = box.average(sum, in[i - reach - step] + in[i + reach + step]);
                sum += in[i + reach + step] - in[i - reach];
            }
        }
    }
}

void blurColumns(QImage& image, const Box& box) {
    const int length = image.width() * image.depth() / 8;
    const QImage source = image.copy();
    const std::vector<uchar> blank(length);
    const auto row = [&](int y) { return y < 0 || y >= source.height() ? blank.data() : source.scanLine(y); };
    std::vector<int> sums(length);
    for (int y = 0; y <= box.radius; ++y)
        std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());
    for (int y = 0; y < image.height(); ++y) {
        uchar* out = image.scanLine(y);
        const uchar* above = row(y - box.radius - 1);
        const uchar* top = row(y - box.radius);
        const uchar* below = row(y + box.radius + 1);
        for (int i = 0; i < length; ++i) {
            out[i] = box.average(sums[i], above[i] + below[i]);
            sums[i] += below[i] - top[i];
        }
    }
}

void blur(QImage& image, const Filter& filter) {
    for (int pass = 0; pass < filter.passes; ++pass) {
        if (filter.blur.width() > 1)
            blurRows(image, Box(filter.blur.width()));
        if (filter.blur.height() > 1)
            blurColumns(image, Box(filter.blur.height()));
    }
}

QImage shadowOf(const QImage& image, const Filter& filter) {
    QImage cover =
        image.convertToFormat(QImage::Format_Alpha8).copy(image.rect().translated(-filter.offset.toPoint()));
    blur(cover, filter);

    std::array<QRgb, 256> shades;
    for (int covered = 0; covered < 256; ++covered) {
        const qreal depth = std::min((filter.inner ? 255 - covered : covered) * filter.strength, 255.0);
        shades[covered] =
            qPremultiply((filter.color.rgb() & RGB_MASK) | QRgb(depth * filter.color.alphaF()) << 24);
    }
    QImage shadow(image.size(), image.format());
    for (int y = 0; y < shadow.height(); ++y) {
        const uchar* covered = cover.constScanLine(y);
        for (QRgb& pixel : rowOf(shadow, y))
            pixel = shades[*covered++];
    }
    return shadow;
}

void addShadow(QImage& image, const Filter& filter) {
    const bool keepsSource = filter.showsSource && !filter.knockout;
    const auto inside =
        keepsSource ? QPainter::CompositionMode_SourceAtop : QPainter::CompositionMode_SourceIn;
    const auto outside = keepsSource       ? QPainter::CompositionMode_DestinationOver
                         : filter.knockout ? QPainter::CompositionMode_SourceOut
                                           : QPainter::CompositionMode_Source;
    const QImage shadow = shadowOf(image, filter);
    QPainter painter(&image);
    painter.setCompositionMode(filter.inner ? inside : outside);
    painter.drawImage(0, 0, shadow);
}

void applyColorMatrix(QImage& image, const std::array<float, 20>& matrix) {
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : rowOf(image, y)) {
            if (qAlpha(pixel) == 0)
                continue;
            const auto channel = [&matrix, in = qUnpremultiply(pixel)](int row) {
                const float* m = &matrix[row * 5];
                const float value =
                    m[0] * qRed(in) + m[1] * qGreen(in) + m[2] * qBlue(in) + m[3] * qAlpha(in) + m[4];
                return int(std::clamp(value + 0.5f, 0.f, 255.f));
            };
            pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
        }
    }
}

}  // namespace

Filter scaled(Filter filter, qreal zoom) {
    filter.blur = (filter.blur * zoom).boundedTo({maxBlur, maxBlur});
    filter.offset = {qBound(-maxOffset, filter.offset.x() * zoom, maxOffset),
                     qBound(-maxOffset, filter.offset.y() * zoom, maxOffset)};
    return filter;
}

int reachOf(const std::vector<Filter>& filters) {
    int reach = 0;
    for (const Filter& filter : filters) {
        reach += int(std::ceil(std::max(filter.blur.width(), filter.blur.height()) / 2)) * filter.passes;
        reach += int(std::ceil(std::max(std::abs(filter.offset.x()), std::abs(filter.offset.y()))));
    }
    return reach;
}

void applyFilter(const Filter& filter, QImage& image) {
    switch (filter.kind) {
        case Filter::Kind::Shadow:
            return addShadow(image, filter);
        case Filter::Kind::Blur:
            return blur(image, filter);
        case Filter::Kind::ColorMatrix:
            return applyColorMatrix(image, filter.matrix);
    }
}

void blendByHand(BlendMode mode, const QImage& source, QImage& target, QPoint at) {
    for (int y = 0; y < source.height(); ++y) {
        const auto* above = reinterpret_cast<const QRgb*>(source.scanLine(y));
        for (QRgb& pixel : rowOf(target, at.y() + y).subspan(at.x(), source.width())) {
            const auto channel = [&](int (*of)(QRgb)) {
                if (mode == BlendMode::Subtract)
                    return std::max(0, of(pixel) - of(*above));
                return of(pixel) + (qAlpha(pixel) - 2 * of(pixel)) * qAlpha(*above) / 255;
            };
            pixel = qRgba(channel(qRed), channel(qGreen), channel(qBlue), qAlpha(pixel));
            ++above;
        }
    }
}

}  // namespace kalvo
