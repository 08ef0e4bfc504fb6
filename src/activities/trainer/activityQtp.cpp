#include "activities/trainer/activityQtp.h"

#include "activities/host/fActivityView.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/Trace.h"

namespace kalvo {

activityQtp::activityQtp(bool startFromSCO)
    : Activity("Activities/trainer/TrainerSkin.qml"),
      m_startSCOFlag(startFromSCO),
      m_dirRegular(SharedData::getStorage() + "/learningactivity/qtp/") {
    connect(&m_questions, &QtpQuestions::keywordChosen, this, [](const miniexpObj& keyword) {
        host().qtpWordArray = keyword;
        ViewController().changeView("Activity_MiniExplanation_sub");
    });
}

void activityQtp::frameControl(Frame frame, std::function<void()> setUp) {
    m_stepper.frameControl(m_tempMc, frame, std::move(setUp));
    emit changed();
}

void activityQtp::showTop() {
    frameControl(Top, [this] { setFrame4_top(); });
}

void activityQtp::setFrame4_top() {
    m_headerText = "確認問題";
    m_hasTree = false;
    m_questions.dropMovies();
    const QString dirXml = qtpDataFolder(SharedData::getClasscode());
    fetch(dirXml + "/list.xml", [this, dirXml](const QByteArray& bytes) {
        const auto setList = QtpSetList::read(bytes);
        if (!setList)
            return trace("qtp set list:", setList.error().message);
        m_list.setRoot(setList->tree);
        m_hasTree = true;
        emit changed();
        fetch(dirXml + "/scotable.xml",
              [this, list = *setList](const QByteArray& table) { takeScoTable(table, list); });
    });
}

void activityQtp::takeScoTable(const QByteArray& bytes, const QtpSetList& setList) {
    if (!m_startSCOFlag)
        return;
    const auto lesson = LessonQuestions::read(bytes, SharedData::getScoName(), setList);
    if (!lesson)
        return trace("qtp SCO table:", lesson.error().message);
    startSet(lesson->set.title, lesson->set.file, lesson->qptItemAry);
}

void activityQtp::selectRow(int row) {
    const MyObj* node = m_list.itemAt(row);
    if (!node)
        return;
    abandonFetch();
    m_headerText = node->name;
    m_mainListSelectedItemHref = node->href;
    frameControl(Form);
}

void activityQtp::start() {
    if (hasSet())
        startSet(m_headerText, m_mainListSelectedItemHref, std::nullopt);
}

void activityQtp::startSet(const QString& title, const QString& file,
                           std::optional<QStringList> itemNumbers) {
    fetch(file, [=, this](const QByteArray& bytes) {
        auto itemFile = QtpItemFile::read(bytes);
        if (itemFile && itemNumbers)
            itemFile->keepItems(*itemNumbers);
        if (!itemFile || itemFile->items.isEmpty())
            return trace("qtp item file:", itemFile ? "no item to show" : itemFile.error().message);
        m_headerText = title;
        m_questions.start(*itemFile, itemNumbers.has_value());
        frameControl(Question);
    });
}

void activityQtp::fetch(const QString& path, std::function<void(const QByteArray&)> onArrived) {
    abandonFetch();
    m_call = Http::instance().get(m_dirRegular + path, this, [this, onArrived](Result<QByteArray> bytes) {
        m_call = nullptr;
        if (bytes)
            onArrived(*bytes);
        else
            trace("qtp:", bytes.error().message);
    });
}

void activityQtp::abandonFetch() {
    if (const QPointer<HttpCall> call = std::exchange(m_call, nullptr))
        call->cancel();
}

}  // namespace kalvo
