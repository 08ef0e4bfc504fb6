#include "accountforms/graph/LearningSchemeGraph.h"

#include "connector/Soql.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr std::pair<const char*, std::optional<Share> DayRow::*> allSeries[] = {
    {"進捗率", &DayRow::progress},
    {"標準進捗", &DayRow::std},
    {"中間テスト進捗率", &DayRow::test},
    {"目標進捗", &DayRow::uend},
};

constexpr double tipReach = 28;
constexpr int mostDateTicks = 7;

QVariantMap tick(const QString& label, double place) {
    return {{"label", label}, {"place", place}};
}

}  // namespace

LearningSchemeGraph::LearningSchemeGraph(const QStringList& siteHosts)
    : SubApplication("AccountForms/graph/GraphSkin.qml", {800, 300}, siteHosts) {}

void LearningSchemeGraph::get_params(const QString& sessionId, const QString& endpoint, double, double,
                                     double) {
    const auto onUsers = [this](const CrmRecords& users) {
        const QString lmsId = users.empty() ? QString() : users[0].text("LMS_Id__c");
        lmsId.isEmpty() ? giveUp("no LMS id") : viewGrapth(lmsId);
    };
    const auto onUserId = [=, this](const QString& userId) {
        m_force.queryLmsId(userId, onUsers, onFault());
    };
    const auto onAccepted = [=, this] { m_force.getUserInfo(onUserId, onFault()); };
    m_force.login(sessionId, endpoint, onAccepted, onFault());
}

void LearningSchemeGraph::viewGrapth(const QString& lmsId) {
    dtDayByDay.clear();
    m_state = Waiting;
    emit changed();
    const auto onEnrolments = [this, lmsId](const CrmRecords& enrolments) {
        enrolments.empty() ? giveUp("no enrolment") : loadProgress(lmsId, enrolments[0]);
    };
    m_force.query(
        "Select Class__r.Name, Start_Ymd__c, End_Ymd__c, End_Plan__c, mst_class__r.Max_Times__c, "
        "mst_class__r.Mst_Times__c, mst_class__r.base__c, mst_class__r.base__r.Name, mst_class__r.skill__c, "
        "mst_class__r.skill__r.Name, mst_class__r.law__c, mst_class__r.law__r.Name "
        "from Opportunity2__c where LMS_Id__c=" +
            soqlQuoted(lmsId),
        onEnrolments, onFault());
}

void LearningSchemeGraph::loadProgress(const QString& lmsId, const CrmRecord& enrolment) {
    m_force.query(
        "Select CreatedDate, End_date__c, Item_id__c, Last_access__c, Last_score__c, LastModifiedDate, "
        "Launched_time__c, Learn_time__c, LMS_Id__c, Must_time__c, Passed_time__c, Score__c, Start_date__c, "
        "Status__c, Test_status__c from Progress__c where LMS_Id__c=" +
            soqlQuoted(lmsId),
        std::bind_front(&LearningSchemeGraph::loadContents, this, enrolment), onFault());
}

void LearningSchemeGraph::loadContents(const CrmRecord& enrolment, const CrmRecords& progress) {
    QStringList courses;
    for (const char* course : {"Mst_Class__r.Base__c", "Mst_Class__r.Skill__c", "Mst_Class__r.Law__c"})
        courses << "Mst_Course__r.id=" + soqlQuoted(enrolment.text(course));
    const auto onContents = [=, this](const CrmRecords& contents) {
        if (contents.empty())
            return giveUp("no content items");
        show(buildDayRows(enrolment, contents, progress, Clock::instance().now().date()));
    };
    m_force.query(
        "Select Chapter__c, LastModifiedDate, Mst_Course__c, Name, Node__c, Pass__c, Sco__c, Section__c, "
        "Item_Id__c, URL__c, Score__c, Option__c from Mst_Content__c where " +
            courses.join(" OR "),
        onContents, onFault());
}

void LearningSchemeGraph::show(std::vector<DayRow> rows) {
    dtDayByDay = std::move(rows);
    m_state = Drawn;
    emit changed();
}

void LearningSchemeGraph::giveUp(const QString& reason) {
    trace("LearningSchemeGraph:", reason);
    m_state = Failed;
    emit changed();
}

CrmClient::OnFault LearningSchemeGraph::onFault() {
    return [this](const CrmFault& fault) { giveUp(fault.dump()); };
}

QStringList LearningSchemeGraph::seriesNames() {
    QStringList names;
    for (const auto& series : allSeries)
        names << series.first;
    return names;
}

QVariantList LearningSchemeGraph::shareTicks() {
    QVariantList ticks;
    for (Share share{0, 4}; share.part <= share.whole; ++share.part)
        ticks << tick(chartVerticalLabel(share), share.value());
    return ticks;
}

QVariantList LearningSchemeGraph::dateTicks() const {
    QVariantList ticks;
    const size_t count = std::min<size_t>(mostDateTicks, dtDayByDay.size());
    for (size_t i = 0; i < count; ++i) {
        const size_t row = i * (dtDayByDay.size() - 1) / std::max<size_t>(count - 1, 1);
        ticks << tick(chartDateLabel(dtDayByDay[row].date), placeOf(row));
    }
    return ticks;
}

QList<QPointF> LearningSchemeGraph::line(int series, QSizeF plot) const {
    QList<QPointF> points;
    for (size_t row = 0; row < dtDayByDay.size(); ++row) {
        if (const auto share = dtDayByDay[row].*allSeries[series].second)
            points << pointOf(row, *share, plot);
    }
    return points;
}

QVariantMap LearningSchemeGraph::dtFunc(QPointF position, QSizeF plot) const {
    if (dtDayByDay.empty())
        return {};
    const auto row =
        size_t(qRound(std::clamp(position.x() / plot.width(), 0.0, 1.0) * double(dtDayByDay.size() - 1)));
    QVariantMap tip;
    double nearest = tipReach;
    for (int series = 0; series < std::ssize(allSeries); ++series) {
        const auto& [name, field] = allSeries[series];
        const auto share = dtDayByDay[row].*field;
        const QPointF point = pointOf(row, share.value_or(Share{}), plot);
        if (!share || std::abs(point.y() - position.y()) >= nearest)
            continue;
        nearest = std::abs(point.y() - position.y());
        const QString text = QString("<b>%1</b><br>%2<br>%3")
                                 .arg(name, chartDateLabel(dtDayByDay[row].date), chartVerticalLabel(*share));
        tip = {{"text", text}, {"series", series}, {"point", point}};
    }
    return tip;
}

double LearningSchemeGraph::placeOf(size_t row) const {
    return double(row) / double(std::max<size_t>(dtDayByDay.size() - 1, 1));
}

QPointF LearningSchemeGraph::pointOf(size_t row, Share share, QSizeF plot) const {
    return {placeOf(row) * plot.width(), (1 - std::min(share.value(), 1.0)) * plot.height()};
}

}  // namespace kalvo
