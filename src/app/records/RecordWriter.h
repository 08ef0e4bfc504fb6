#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Timer.h"

namespace kalvo {

class connector_mobile;
struct RecordLists;

// Builds learning records from the shared state and hands them to the connector. Start-up does not
// wait for the connector: calls made before it is there are held and then made in order.
class RecordWriter {
public:
    RecordWriter();
    ~RecordWriter();

    void initScormLog();
    void scormLogin(const QString& sessionId, const QString& endpoint);
    void scormContentsLogWrite();
    void scormTestLogWrite(const QString& values);

private:
    using Call = std::function<void(connector_mobile& connector)>;

    void write(const RecordLists& lists);
    void callConnector(Call call);

    std::unique_ptr<connector_mobile> m_connector;
    std::vector<Call> m_heldCalls;
    Timer m_loading;
};

}  // namespace kalvo
