#pragma once

#include "player/lesson/Keyword.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {

// The lesson's keywords in boxes, over a skin movie and under the scene's title.
class sceneKeyword : public SceneObject {
public:
    sceneKeyword(const QString& skinSwfPath, QString title, Keywords keywords);

    // One column for up to six, else two.
    static QRectF boxOf(int index, int count);

private:
    bool isPainted() const override { return m_hasSkin; }
    void paint(QPainter& painter) const override;

    QString m_title;
    Keywords m_keywords;
    bool m_hasSkin = false;
};

}  // namespace kalvo
