#pragma once

#include "player/scenes/SceneObject.h"

namespace kalvo {

// A scene movie under a second one: an animation under its skin, or the shared background under a
// prologue or an epilogue.
class sceneAnimation : public SceneObject {
public:
    // Loads the two, one after the other.
    sceneAnimation(const QString& sceneSwfPath, const QString& skinSwfPath, QString title);

    bool isReady() const override { return m_animeInitScreenSkinMC; }
    QString title() const override { return m_title; }
    Movie* effectMovie() const override { return m_animeIinitScreenMC; }

private:
    void initScreenSkin(const QString& skinSwfPath);

    QString m_title;
    Movie* m_animeIinitScreenMC = nullptr;
    Movie* m_animeInitScreenSkinMC = nullptr;
};

}  // namespace kalvo
