#include "law/study/activityLaw.h"

#include "core/Debug.h"
#include "core/SharedData.h"
#include "law/study/OrderingPattern.h"
#include "platform/Http.h"

namespace kalvo {

activityLaw::activityLaw()
    : Activity("Law/study/LawStudySkin.qml"),
      m_lawFolder(SharedData::contentAddress("/learningactivity/law/")) {}

void activityLaw::creationComplete() {
    frameControl(Start, &activityLaw::setFrame1_start);
}

void activityLaw::frameControl(Frame frame, SetUp setUp) {
    m_header = "工事担任者　法規科目";
    m_course.clear();
    m_stepper.frameControl(m_movie, frame, [this, setUp] {
        (this->*setUp)();
        emit changed();
    });
}

void activityLaw::load(const QString& path, std::function<Status(const QByteArray&)> use) {
    cancelLoad();
    m_isLoading = true;
    m_load = Http::instance().get(m_lawFolder + path, this, [this, path, use](Result<QByteArray> body) {
        m_isLoading = false;
        if (const Status used = body ? use(*body) : body.error(); !used)
            doDebug("Law study:", path, used.error().message);
        emit changed();
    });
}

void activityLaw::cancelLoad() {
    if (std::exchange(m_isLoading, false) && m_load)
        m_load->cancel();
}

void activityLaw::setFrame1_start() {
    load("xml/list.xml", [this](const QByteArray& bytes) { return buildMenu(bytes); });
}

Status activityLaw::buildMenu(const QByteArray& bytes) {
    auto list = readLawList(bytes);
    if (!list)
        return list.error();
    m_menu.setRoot(std::move(list->tree));
    m_ranges = list->ranges;
    showTop();
    return Done{};
}

void activityLaw::showRecord() {
    frameControl(Record, &activityLaw::setFrame10_record);
}

void activityLaw::setFrame10_record() {
    m_header = "成績表";
}

void activityLaw::showTop() {
    frameControl(Top, &activityLaw::setFrame4_top);
}

void activityLaw::setFrame4_top() {
    m_pattern.reset();
    if (std::exchange(m_dispItemBool, false))
        frameControl(Form, &activityLaw::setFrame7_form);
}

void activityLaw::chooseRow(const QString& id) {
    if (!m_ranges.contains(id))
        return;
    cancelLoad();
    m_range = m_ranges[id];
    frameControl(Form, &activityLaw::setFrame7_form);
}

void activityLaw::setFrame7_form() {
    m_header = m_range.lawName;
    m_course = m_range.courseLabel;
    m_startPattern = 1;
}

void activityLaw::choosePattern(int pattern) {
    m_startPattern = pattern;
    emit changed();
}

void activityLaw::startChosenPattern() {
    const Frame frame = m_startPattern == 1 ? Study1 : m_startPattern == 2 ? Study2 : Study3;
    load(m_range.lawFileName, [this, frame](const QByteArray& bytes) { return openPattern(bytes, frame); });
    emit changed();
}

Status activityLaw::openPattern(const QByteArray& bytes, Frame frame) {
    auto articles = readLawContent(bytes);
    if (!articles)
        return articles.error();
    if (m_range.startIndex < 1 || m_range.startIndex > articles->size())
        return Error{QString("no article at position %1").arg(m_range.startIndex)};
    m_contentLaw = std::move(*articles);
    frameControl(frame, &activityLaw::setUpPatternScreen);
    return Done{};
}

void activityLaw::setUpPatternScreen() {
    m_dispItemBool = true;
    m_header = m_range.lawName;
    m_course = m_range.courseLabel;
    m_courseName = m_contentLaw[m_range.startIndex - 1].courseName;
    showArticle(m_range.startIndex);
}

void activityLaw::showArticle(int position) {
    const LawArticle& article = m_contentLaw[position - 1];
    m_currentLawIndex = position;
    m_lawArticleID = article.no;
    m_lawArticleName = article.label;
    if (frame() == Study3) {
        m_pattern = makeScreen<OrderingPattern>(wordingOfNumber(m_contentLaw, article.no));
        return;
    }
    const auto reveal =
        frame() == Study1 ? BlankPattern::Reveal::AllAtOnce : BlankPattern::Reveal::StepByStep;
    m_pattern = makeScreen<BlankPattern>(article.wording, reveal, m_workWidths);
}

bool activityLaw::hasNextArticle() const {
    return (frame() == Study1 || frame() == Study2) && m_currentLawIndex < m_range.endIndex &&
           m_currentLawIndex < m_contentLaw.size();
}

void activityLaw::nextArticle() {
    if (!hasNextArticle())
        return;
    showArticle(m_currentLawIndex + 1);
    emit changed();
}

void activityLaw::setupQuestionArea(double questionWidth, double answerWidth) {
    m_workWidths = {questionWidth, answerWidth};
}

}  // namespace kalvo
