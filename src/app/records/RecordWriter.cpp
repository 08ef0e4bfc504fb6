/*
 * Takes the learner's state from SharedData at the moment of the call, packs it into a
 * ScormLogRecord and passes it to the connector. The connector is made in a timer callback set off
 * by initScormLog(); until then callConnector() queues the calls as closures, so a login made
 * before a record also reaches the connector before it.
 */
#include "app/records/RecordWriter.h"

#include "app/records/RecordLists.h"
#include "connector/connector_mobile.h"
#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"

namespace kalvo {

// Defined here, where connector_mobile is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
RecordWriter::RecordWriter() = default;
RecordWriter::~RecordWriter() = default;

void RecordWriter::initScormLog() {
    m_loading.startOnce(0, [this] {
        const Settings& settings = SharedData::settings();
        m_connector = std::make_unique<connector_mobile>(
            QStringList{settings.productionSiteHost, settings.testSiteHost});
        // The exchange empties the member before the loop runs, so the vector being walked cannot
        // change under it. The connector is already set, so a call made from now on goes straight
        // through.
        for (const Call& call : std::exchange(m_heldCalls, {}))
            call(*m_connector);
    });
}

void RecordWriter::scormLogin(const QString& sessionId, const QString& endpoint) {
    // The closure copies both strings, since it may run long after the caller's are gone.
    callConnector([=](connector_mobile& connector) { connector.scormLogin(sessionId, endpoint); });
}

void RecordWriter::scormContentsLogWrite() {
    write(RecordLists::ofLesson(SharedData::getLessonStatus(), SharedData::getLearningTimer()));
}

void RecordWriter::scormTestLogWrite(const QString& values) {
    write(RecordLists::ofTest(values, SharedData::getLearningTotal()));
}

void RecordWriter::write(const RecordLists& lists) {
    // Filled in now and not in the closure: a held record keeps the end time and the lists of the
    // moment it was written.
    const ScormLogRecord record{.startTime = SharedData::getStartDateTime(),
                                .itemId = SharedData::getKalvoItem_id(),
                                .calls = lists.calls,
                                .elements = lists.elements,
                                .values = lists.values,
                                .endTime = AppRoot::DateGetStringJp()};
    doDebug("setConLogs", record.startTime, record.itemId, record.calls, record.elements, record.values,
            record.endTime);
    callConnector([record](connector_mobile& connector) { connector.setConLogs(record); });
}

void RecordWriter::callConnector(Call call) {
    if (m_connector)
        call(*m_connector);
    else
        m_heldCalls.push_back(std::move(call));
}

}  // namespace kalvo
