#pragma once

#include <QObject>

#include "platform/Http.h"
#include "platform/Xml.h"

namespace kalvo {

// Loads a lesson file and holds it for the whole process, until the next load that succeeds.
// A query answers no nodes when nothing matches or no file is held. Nodes are valid until the file
// is replaced: keep values (lesson/Keyword.h), or keep document() beside them.
class ScoXmlManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Ends in loaded() or failed(), unless it is cancelled or another load replaces it.
    void loadXML(const QString& url);
    void cancel();
    // Makes these bytes the held file and stores its text in SharedData.
    static Status hold(const QByteArray& bytes);
    static xml::Document document();

    static xml::Nodes sceneNode() { return named("scene"); }
    static xml::Nodes exerciseNode() { return named("exercise"); }
    static xml::Nodes appsimulatorNode() { return named("appsimulator"); }
    static xml::Nodes identificationNode() { return named("identification"); }
    static xml::Nodes kwstringNode() { return named("kwstring"); }
    static xml::Nodes learningactivityNode() { return named("learningactivity"); }
    static xml::Nodes miniexplanationItemNodes();

signals:
    void loaded();
    void failed();

private:
    static xml::Nodes named(std::string_view name);

    QPointer<HttpCall> m_load;
};

}  // namespace kalvo
