#pragma once

#include <QPointF>
#include <QVariantMap>

#include "accountforms/crm/SubApplication.h"
#include "accountforms/graph/DayRows.h"

namespace kalvo {

// The study-plan graph: reads the learner's enrolment, progress and course content, and offers
// four lines over the days of the plan. Positions are in the coordinates of the plot's area.
class LearningSchemeGraph : public kalvo::SubApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the host view")
    Q_PROPERTY(State state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(QStringList seriesNames READ seriesNames CONSTANT)
    // Labels with their place along the axis, from 0 to 1.
    Q_PROPERTY(QVariantList dateTicks READ dateTicks NOTIFY changed)
    Q_PROPERTY(QVariantList shareTicks READ shareTicks CONSTANT)
public:
    enum State { Waiting, Failed, Drawn };
    Q_ENUM(State)

    explicit LearningSchemeGraph(const QStringList& siteHosts);

    void get_params(const QString& sessionId, const QString& endpoint, double zoomRatio, double rtWidth,
                    double rtHeight) override;
    // Clears the graph and reads it anew for that learner.
    void viewGrapth(const QString& lmsId);
    void show(std::vector<DayRow> rows);

    static QStringList seriesNames();
    static QVariantList shareTicks();
    QVariantList dateTicks() const;
    Q_INVOKABLE QList<QPointF> line(int series, QSizeF plot) const;
    // The data tip of the line nearest to a position: its "text", "series" and "point". Empty
    // when no line is near.
    Q_INVOKABLE QVariantMap dtFunc(QPointF position, QSizeF plot) const;

private:
    void loadProgress(const QString& lmsId, const CrmRecord& enrolment);
    void loadContents(const CrmRecord& enrolment, const CrmRecords& progress);
    void giveUp(const QString& reason);
    CrmClient::OnFault onFault();
    double placeOf(size_t row) const;
    QPointF pointOf(size_t row, Share share, QSizeF plot) const;

    State m_state = Waiting;
    std::vector<DayRow> dtDayByDay;
};

}  // namespace kalvo
