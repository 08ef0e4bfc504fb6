#include "player/fPresentView.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/SoundOutput.h"
#include "player/effects/EmphasisShape.h"
#include "player/playback/LessonLoader.h"
#include "player/playback/LessonPlayback.h"
#include "player/quiz/DDQuiz3.h"

namespace kalvo {
namespace {

constexpr double maxZoom = 2;
constexpr double designHeight = SceneObject::movieSize.height();
// On a phone the overlay's texts do not shrink with the stage, or they could not be read.
constexpr double leastTextScale = 1.2;

}  // namespace

fPresentView::fPresentView(AppRoot* root)
    : PresentView("Player/PresentSkin.qml", root),
      m_root(*root),
      m_overlay(*root),
      m_zoom(*root->input, maxZoom, [this](double scale) { return dragArea(scale); }),
      m_loader(std::make_unique<LessonLoader>()) {
    connect(root, &AppRoot::appSizeChanged, this, &fPresentView::setScreenSize);
    connect(m_loader.get(), &LessonLoader::waitBegan, this, [this] {
        SoundOutput::instance().prepare();
        emit waitBegan();
    });
    connect(m_loader.get(), &LessonLoader::loaded, this, &fPresentView::startPlayback);
    connect(m_loader.get(), &LessonLoader::failed, this, [this] {
        dropLesson();
        ViewController().changeView("SWVB");
    });
    connect(&m_overlay, &sceneUI::exitRequested, this, [this] { endLesson(ViewController::homeViewName()); });
    connect(&m_overlay, &sceneUI::sceneStepped, &m_zoom, &ZoomDrag::resetScale);
    connect(&m_zoom, &ZoomDrag::changed, this, [this] { m_overlay.setVisible(m_zoom.scale() <= 1); });
    setScreenSize();
}

// The scene on show still reports that it is left.
fPresentView::~fPresentView() {
    for (int index = 0; index < sceneCount(); ++index)
        sceneObj(index)->disconnect(this);
}

fPresentView& fPresentView::instance() {
    return static_cast<fPresentView&>(*SharedData::getAppRoot()->fPresentView);
}

xml::Nodes fPresentView::sceneList() const {
    xml::Nodes elements;
    for (int index = 0; index < sceneCount(); ++index)
        elements.push_back(m_playback->sceneList()[size_t(index)].element);
    return elements;
}

int fPresentView::sceneCount() const {
    return m_playback ? m_playback->sceneCount() : 0;
}

SceneObject* fPresentView::sceneObj(int index) const {
    return index >= 0 && index < sceneCount() ? m_playback->sceneObj(index) : nullptr;
}

int fPresentView::currentSceneNum() const {
    return m_playback ? m_playback->currentSceneNum() : -1;
}

bool fPresentView::isShowingKeywordQuiz() const {
    return qobject_cast<DDQuiz3*>(sceneOnShow());
}

bool fPresentView::isLoading() const {
    return m_loader->isLoading();
}

QVariantList fPresentView::shapes() const {
    QVariantList list;
    if (!sceneOnShow() || isOnLastScene())
        return list;
    for (EmphasisShape* shape : m_playback->effectsOnShow().shapes())
        list.append(QVariant::fromValue(shape));
    return list;
}

QRectF fPresentView::stage() const {
    const QSizeF window(m_root.width(), m_root.height());
    const QSize size = QSizeF(SceneObject::movieSize).scaled(window, Qt::KeepAspectRatio).toSize();
    return QRect(QPoint(int(window.width() - size.width()) / 2, int(window.height() - size.height()) / 2),
                 size);
}

// A pop-up keeps the size it has at the lesson's start, but on a stage too small for it shrinks along.
double fPresentView::popupScale() const {
    return stage().height() / std::max(m_referenceHeight, designHeight);
}

// The stage may be dragged until its edge meets the window's.
QRectF fPresentView::dragArea(double scale) const {
    return {QPointF(m_root.width(), m_root.height()) - stage().bottomRight() * scale,
            -stage().topLeft() * scale};
}

void fPresentView::setScreenSize() {
    m_overlay.texts()->setScale(std::max(stage().height() / designHeight, leastTextScale));
    emit resized();
}

void fPresentView::ScoXmlInit() {
    dropLesson();
    m_referenceHeight = stage().height();
    m_loader->start();
    emit resized();
    emit changed();
}

void fPresentView::startPlayback() {
    m_playback = std::make_unique<LessonPlayback>(m_loader->take());
    connect(m_playback.get(), &LessonPlayback::sceneShown, this, &fPresentView::onSceneShown);
    m_overlay.follow(*m_playback);
    for (int index = 0; index < sceneCount(); ++index) {
        if (auto* quiz = qobject_cast<DDQuiz3*>(sceneObj(index))) {
            connect(quiz, &DDQuiz3::closeRequested, this, [this] { endLesson("SWVB"); });
            connect(quiz, &DDQuiz3::changed, this,
                    [this, quiz] { m_overlay.setVisible(!quiz->isDragging()); });
        }
    }
    m_playback->showSceneFunc(0);
    if (m_startsPaused)
        m_playback->pause();
}

void fPresentView::onSceneShown() {
    if (isOnLastScene())
        SharedData::setLessonStatus("completed");
    if (isShowingKeywordQuiz()) {
        m_zoom.resetScale();
        removeGestureEvent();
    } else if (isVisible()) {
        addGestureEvent();
    }
    emit changed();
}

void fPresentView::showSceneFunc2() {
    if (m_playback)
        m_playback->showSceneFunc(isOnLastScene() ? 0 : currentSceneNum());
}

void fPresentView::pauseLesson() {
    m_startsPaused = true;
    m_overlay.stopBtn_toggle();
}

void fPresentView::resumeLesson() {
    m_startsPaused = false;
    m_overlay.playBtn_toggle();
}

void fPresentView::endLesson(const QString& nextView) {
    dropLesson();
    m_root.scormContentsLogWrite();
    ViewController().changeView(nextView);
}

void fPresentView::dropLesson() {
    m_loader->cancel();
    // Goes last, when nothing on screen refers to its scenes any more.
    const auto playback = std::move(m_playback);
    m_startsPaused = false;
    m_zoom.resetScale();
    removeGestureEvent();
    m_overlay.resetViewFunc();
    m_root.setSceneTitle({});
    emit changed();
}

}  // namespace kalvo
