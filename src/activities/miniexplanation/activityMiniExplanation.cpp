#include "activities/miniexplanation/activityMiniExplanation.h"

#include "activities/host/fActivityView.h"

#include "core/SharedData.h"
#include "player/fPresentView.h"

namespace kalvo {

activityMiniExplanation::activityMiniExplanation()
    : Activity("Activities/miniexplanation/MiniExplanationSkin.qml"),
      m_miniexpSwfPath(SharedData::contentAddress("/learningactivity/mini_explanation")) {
    for (const MovieSlot* slot : {&m_text, &m_image}) {
        connect(&slot->loader(), &AVM1Loader::unreadable, this, &activityMiniExplanation::close);
        connect(&slot->loader(), &AVM1Loader::progressed, this,
                [](qint64 bytesReceived) { host().miniexplanationProgressed |= bytesReceived > 0; });
        // Nothing more is coming then, so the next try need not wait.
        connect(&slot->loader(), &AVM1Loader::failed, this, [] { host().miniexplanationProgressed = false; });
    }
}

void activityMiniExplanation::creationComplete() {
    m_items = host().miniexpQtpFlag ? QList{host().qtpWordArray} : host().miniexpItemArray;
    // The last scene offers all of the lesson's items, and always as a list.
    const bool isSceneItem =
        host().miniexpSceneFlag && m_items.size() == 1 && !fPresentView::instance().isOnLastScene();
    if (host().miniexpQtpFlag || isSceneItem)
        showItem(0);
    else
        m_stepper.frameControl(m_tempMc, 1, [this] { setFrame1_list(); });
}

void activityMiniExplanation::close() {
    if (host().miniexpQtpFlag)
        host().closeSubLayer();
    else
        Activity::close();
}

void activityMiniExplanation::showItem(int index) {
    if (index < 0 || index >= m_items.size())
        return;
    m_currentItemNum = index;
    m_stepper.frameControl(m_tempMc, 6, [this] { setFrame6_loaded(); });
}

void activityMiniExplanation::setFrame1_list() {
    m_listOpen = true;
    host().miniexplanationComplete = true;
    emit changed();
}

void activityMiniExplanation::setFrame6_loaded() {
    const miniexpObj& item = m_items[m_currentItemNum];
    m_listOpen = false;
    m_textOpen = true;
    m_image.clear();
    m_text.load(address("text", item.text), [this, image = QString(item.img).remove("_fp")] {
        m_image.load(address("img", image), [] { host().miniexplanationComplete = true; });
    });
    emit changed();
}

QString activityMiniExplanation::address(const QString& kind, const QString& file) const {
    const QString name = file.isEmpty() ? "undefined_" + kind + ".swf" : file;
    return MovieSlot::uncached(m_miniexpSwfPath + '/' + kind + '/' + name);
}

QString activityMiniExplanation::title() const {
    return m_currentItemNum < 0 ? "ミニ解説" : m_items[m_currentItemNum].name;
}

QStringList activityMiniExplanation::names() const {
    QStringList names;
    for (const miniexpObj& item : m_items)
        names << item.name;
    return names;
}

bool activityMiniExplanation::canOpenList() const {
    const bool isOnlyItem = m_items.size() == 1 && (host().miniexpQtpFlag || host().miniexpSceneFlag);
    return !m_listOpen && (m_currentItemNum < 0 || !isOnlyItem);
}

}  // namespace kalvo
