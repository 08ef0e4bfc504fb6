#include "player/scenes/sceneAnimation.h"

#include "core/Debug.h"
#include "platform/Random.h"

namespace kalvo {
namespace {

QString pastTheCache(const QString& address) {
    return address + '?' + QString::number(Random::instance().below(10000));
}

}  // namespace

sceneAnimation::sceneAnimation(const QString& sceneSwfPath, const QString& skinSwfPath, QString title)
    : SceneObject(movieSize), m_title(std::move(title)) {
    const QString address = pastTheCache(sceneSwfPath);
    doDebug("sceneAnimation initScreen sceneSwfPath:", address);
    loadMovie(address, [this, sceneSwfPath, skinSwfPath](Movie& movie) {
        doDebug("sceneAnimation onComplete sceneSwfPath:", sceneSwfPath);
        m_animeIinitScreenMC = &movie;
        initScreenSkin(skinSwfPath);
    });
}

void sceneAnimation::initScreenSkin(const QString& skinSwfPath) {
    const QString address = pastTheCache(skinSwfPath);
    doDebug("sceneAnimation initScreenSkin sceneSwfPath:", address);
    loadMovie(address, [this](Movie& movie) { m_animeInitScreenSkinMC = &movie; });
}

}  // namespace kalvo
