#include "player/effects/SceneEffects.h"

#include "movie/Clip.h"
#include "player/effects/EmphasisShape.h"
#include "player/lesson/LessonTimes.h"

namespace kalvo {
namespace {

enum ActionType {
    Tint = 1,
    Blink = 3,
    Rectangle = 4,
    MovingRectangle = 5,
    Popup = 8,
    FadeIn = 9,
    PlayOnce = 10
};

constexpr double rectangleAlpha = 0.2;
constexpr double fadeFrames = 6;
constexpr int never = std::numeric_limits<int>::max();

int beginFrame(const ActionTiming& timing) {
    return frameAt(timing.animeBegin);
}

// An end beyond the scene's is moved to `margin` frames before it.
int endFrame(const ActionTiming& timing, int margin) {
    if (timing.animeDur == 0)
        return never;
    const int end = frameAt(timing.animeDur);
    const int sceneEnd = frameAt(timing.sceneEnd);
    return end > sceneEnd ? sceneEnd - margin : end;
}

QColor colorOf(const ActionTiming& timing) {
    const QString name = xml::attribute(timing.animeXML, "color");
    if (name == "green")
        return timing.type == Blink ? 0xCCFF00 : 0x00FF00;
    return name == "red" ? 0xFF0000 : name == "blue" ? 0x0000FF : 0x000000;
}

QRectF rectOf(xml::Node node) {
    return {numberOf(node, "x"), numberOf(node, "y"), numberOf(node, "width"), numberOf(node, "height")};
}

void changeprops_color(const ActionTiming& timing, ClipTweens& tweens) {
    tweens.tintTo(beginFrame(timing), fadeFrames, colorOf(timing), 1);
    tweens.untint(endFrame(timing, 6), fadeFrames);
}

// Ten blinks of a second each, whatever the action's length. Without a colour the clip fades instead.
void changeprops_blink(const ActionTiming& timing, ClipTweens& tweens, const Clip& clip) {
    constexpr double instant = 0.1;
    const QColor color = colorOf(timing);
    const bool fades = color == Qt::black;
    const bool hasOpacity = !xml::attribute(timing.animeXML, "opacity").isEmpty();
    const double amount = hasOpacity ? numberOf(timing.animeXML, "opacity") : 1;
    if (fades && !tweens.alpha)
        tweens.alpha.emplace(clip.alpha());

    const auto set = [&](int frame, bool on) {
        if (fades)
            tweens.alpha->add(frame, instant, on ? 0.3 : 1);
        else if (on)
            tweens.tintTo(frame, instant, color, amount);
        else
            tweens.untint(frame, instant);
    };
    for (int half = 0; half < 20; ++half)
        set(beginFrame(timing) + 6 * half, half % 2 == 0);
    set(endFrame(timing, 1), false);
}

void changeprops_alpha(const ActionTiming& timing, ClipTweens& tweens) {
    if (!tweens.alpha)
        tweens.alpha.emplace();
    tweens.alpha->add(std::numeric_limits<int>::min() / 2, 0, 0);  // also after a blink that came first
    tweens.alpha->add(beginFrame(timing), 1, 1);
    tweens.alpha->add(endFrame(timing, 1), 1, 0);
}

void changeprops_play(const ActionTiming& timing, ClipTweens& tweens, const Clip& clip) {
    if (!tweens.currentFrame)
        tweens.currentFrame.emplace(1);
    tweens.currentFrame->add(beginFrame(timing), clip.totalFrames(), clip.totalFrames());
}

}  // namespace

SceneEffects::SceneEffects(const QList<ActionTiming>& animeList, Clip* movie, QObject* shapeOwner) {
    for (const ActionTiming& timing : animeList) {
        const QString name = xml::attribute(timing.animeXML, "name");
        if (timing.type == Rectangle)
            emphasis(timing, shapeOwner);
        else if (timing.type == MovingRectangle)
            moveemphasis(timing, shapeOwner);
        else if (timing.type == Popup)
            popupText(timing, shapeOwner);
        else if (Clip* clip = movie && !name.isEmpty() ? movie->child(name) : nullptr)
            testAccess(timing, *clip);
    }
}

void SceneEffects::seek(int frame) const {
    for (const auto& [clip, tweens] : m_clips)
        tweens.apply(*clip, frame);
    for (EmphasisShape* shape : m_shapes)
        shape->seek(frame);
}

void SceneEffects::testAccess(const ActionTiming& timing, Clip& clip) {
    if (timing.type == Tint)
        changeprops_color(timing, m_clips[&clip]);
    else if (timing.type == Blink)
        changeprops_blink(timing, m_clips[&clip], clip);
    else if (timing.type == FadeIn)
        changeprops_alpha(timing, m_clips[&clip]);
    else if (timing.type == PlayOnce)
        changeprops_play(timing, m_clips[&clip], clip);
    if (timing.type == Tint || timing.type == Blink || timing.type == PlayOnce)
        clip.setVisible(true);
}

void SceneEffects::emphasis(const ActionTiming& timing, QObject* owner) {
    auto* shape = m_shapes.emplaceBack(new EmphasisShape(colorOf(timing), rectOf(timing.animeXML), owner));
    shape->fadeTo(beginFrame(timing), 0, rectangleAlpha);
    shape->fadeTo(endFrame(timing, 12), 0, 0);
}

void SceneEffects::moveemphasis(const ActionTiming& timing, QObject* owner) {
    const xml::Nodes waypoints = xml::children(timing.animeXML, "pos");
    auto* shape = m_shapes.emplaceBack(new EmphasisShape(colorOf(timing), rectOf(waypoints.front()), owner));
    shape->fadeTo(beginFrame(timing), 0, rectangleAlpha);

    const auto frameInCut = [&](int waypoint, int percent) {
        return frameAfter(frameAt(timing.sceneBegin),
                          timing.posCutStart[waypoint] + timing.posCutDur[waypoint] * percent / 100);
    };
    const int sceneEnd = frameAt(timing.sceneEnd);
    for (int i = 1; i < int(waypoints.size()); ++i) {
        const xml::Node pos = waypoints[size_t(i)];
        if (pos.attribute("start")) {
            shape->moveTo(frameInCut(i, percentOf(pos, "start")), 1, rectOf(pos));
        } else if (pos.attribute("end")) {
            const int end = frameInCut(i - 1, percentOf(pos, "end"));
            shape->fadeTo(end > sceneEnd ? sceneEnd - 1 : end, 1, 0);
        }
    }
}

void SceneEffects::popupText(const ActionTiming& timing, QObject* owner) {
    auto* shape = m_shapes.emplaceBack(
        new EmphasisShape(xml::text(timing.animeXML), rectOf(timing.animeXML).topLeft(), owner));
    shape->fadeTo(beginFrame(timing), fadeFrames, 1);
    shape->fadeTo(endFrame(timing, 6), fadeFrames, 0);
}

}  // namespace kalvo
