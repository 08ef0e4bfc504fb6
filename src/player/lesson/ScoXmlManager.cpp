#include "player/lesson/ScoXmlManager.h"

#include "core/SharedData.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

xml::Document heldDocument;

}  // namespace

void ScoXmlManager::loadXML(const QString& url) {
    trace("ScoXmlManager load xmlFullPath", url);
    cancel();
    m_load = Http::instance().get(url, this, [this](Result<QByteArray> body) {
        if (const Status held = body ? hold(*body) : body.error(); !held) {
            trace("ScoXmlManager Load error", held.error().message);
            emit failed();
            return;
        }
        trace("ScoXmlManager xmlLoaded");
        emit loaded();
    });
}

void ScoXmlManager::cancel() {
    if (m_load)
        m_load->cancel();
}

Status ScoXmlManager::hold(const QByteArray& bytes) {
    const Result<xml::Document> parsed = xml::parse(bytes, pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        return parsed.error();
    heldDocument = *parsed;
    SharedData::setScoXml(xml::markup(heldDocument->document_element()));
    return Done{};
}

xml::Document ScoXmlManager::document() {
    return heldDocument;
}

xml::Nodes ScoXmlManager::miniexplanationItemNodes() {
    xml::Nodes items = named("item");
    std::erase_if(items, [](xml::Node item) { return !xml::liesIn(item, "miniexplanation"); });
    return items;
}

xml::Nodes ScoXmlManager::named(std::string_view name) {
    return heldDocument ? xml::descendants(*heldDocument, name) : xml::Nodes();
}

}  // namespace kalvo
