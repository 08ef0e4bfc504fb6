#pragma once

#include <QFont>

namespace kalvo {

// The font of text that is laid out once in a scene's units and painted at any scale.
inline QFont sceneFont(int pixelSize) {
    QFont font("IPAPGothic");
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace kalvo
