#include "player/lesson/OfferedActivities.h"

#include "player/lesson/ScoXmlManager.h"

namespace kalvo {
namespace {

xml::Node firstChild(const xml::Nodes& parents, std::string_view name) {
    for (xml::Node parent : parents) {
        if (const xml::Node found = xml::child(parent, name))
            return found;
    }
    return {};
}

}  // namespace

QStringList hiddenButtonsFor(const QString& classCode, const QStringList& hiddenBefore) {
    const xml::Nodes exercises = ScoXmlManager::exerciseNode();
    const auto offers = [&](const QString& name) {
        return xml::attribute(firstChild(exercises, name.toStdString()), "execution") == "1";
    };
    const auto offersOrKeeps = [&](const char* name, const char* button) {
        return firstChild(exercises, name) ? offers(name) : !hiddenBefore.contains(button);
    };
    const xml::Node course = xml::child(firstChild(ScoXmlManager::identificationNode(), "title"), "course");
    const xml::Node execinfo = firstChild(ScoXmlManager::appsimulatorNode(), "execinfo");

    const std::pair<const char*, bool> shown[] = {
        {"houkiDBBtn", xml::attribute(course, "book_id") == "revo"},
        {"quizBtn", offers("quiz")},
        {"puzzleBtn", offers("puzzle")},
        {"houkiSimulatorBtn", offersOrKeeps("law", "houkiSimulatorBtn")},
        {"qtpSimulatorBtn",
         QStringList{"ad", "d1", "d2", "d3"}.contains(classCode) && offers("qtp_" + classCode)},
        {"simulatorBtn", execinfo && (xml::attribute(execinfo, "execname") == "calculate_sim" ||
                                      offersOrKeeps("simulator", "simulatorBtn"))},
    };
    QStringList hidden;
    for (const auto& [button, isShown] : shown) {
        if (!isShown)
            hidden.append(button);
    }
    return hidden;
}

}  // namespace kalvo
