#include "player/scenes/SceneObject.h"

#include <QImage>

namespace kalvo {

QImage SceneObject::snapshot(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    drawInto(image, QTransform::fromScale(double(size.width()) / m_designSize.width(),
                                          double(size.height()) / m_designSize.height()));
    return image;
}

}  // namespace kalvo
