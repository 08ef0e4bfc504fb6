#pragma once

#include "activities/host/Activity.h"
#include "activities/host/FrameStepper.h"
#include "activities/host/MovieSlot.h"
#include "core/views/ViewInterfaces.h"
#include "movie/ArtworkTimeline.h"

namespace kalvo {

// Short explanations, each a text movie and an image movie: those of a lesson's scene, chosen from
// a list, or the one of a keyword of the trainer.
class activityMiniExplanation : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(MiniExplanation)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList names READ names CONSTANT)
    // The item on show; -1 on the list screen.
    Q_PROPERTY(int currentItemNum MEMBER m_currentItemNum NOTIFY changed)
    Q_PROPERTY(bool listOpen MEMBER m_listOpen NOTIFY changed)
    Q_PROPERTY(bool textOpen MEMBER m_textOpen NOTIFY changed)
    Q_PROPERTY(bool canOpenList READ canOpenList NOTIFY changed)
    Q_PROPERTY(kalvo::MovieSlot* text READ text CONSTANT)
    Q_PROPERTY(kalvo::MovieSlot* image READ image CONSTANT)
public:
    activityMiniExplanation();

    void creationComplete() override;
    void close() override;

    Q_INVOKABLE void showItem(int index);

    QString title() const;
    QStringList names() const;
    bool canOpenList() const;
    MovieSlot* text() { return &m_text; }
    MovieSlot* image() { return &m_image; }

private:
    void setFrame1_list();
    void setFrame6_loaded();
    QString address(const QString& kind, const QString& file) const;

    ArtworkTimeline m_tempMc{6};
    FrameStepper m_stepper;
    QString m_miniexpSwfPath;
    QList<miniexpObj> m_items;
    int m_currentItemNum = -1;
    bool m_listOpen = false;
    bool m_textOpen = false;
    MovieSlot m_text{this};
    MovieSlot m_image{this};
};

}  // namespace kalvo
