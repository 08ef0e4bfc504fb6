#pragma once

#include "player/effects/ActionTiming.h"
#include "player/effects/ClipTweens.h"

class QObject;

namespace kalvo {

class EmphasisShape;

// One scene's stretch of the emphasis timeline: its actions as tweens on the narration's frames.
// It has no clock of its own, so it cannot drift from the narration.
class SceneEffects {
public:
    // `movie` holds the named clips and may be null. The shapes become children of `shapeOwner`.
    SceneEffects(const QList<ActionTiming>& animeList, Clip* movie, QObject* shapeOwner);

    void seek(int frame) const;
    const QList<EmphasisShape*>& shapes() const { return m_shapes; }

private:
    void testAccess(const ActionTiming& timing, Clip& clip);
    void emphasis(const ActionTiming& timing, QObject* owner);
    void moveemphasis(const ActionTiming& timing, QObject* owner);
    void popupText(const ActionTiming& timing, QObject* owner);

    std::map<Clip*, ClipTweens> m_clips;
    QList<EmphasisShape*> m_shapes;
};

}  // namespace kalvo
