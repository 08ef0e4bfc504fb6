#pragma once

#include "platform/Xml.h"

namespace kalvo {

class SceneObject;

// A kept scene as the workbook's page and its export see it.
struct WorkbookScene {
    xml::Node element;
    SceneObject* object = nullptr;

    // Title movies, videos and the quiz, which mean little on paper.
    bool isExtend() const { return xml::attribute(element, "type") == "extend"; }

    // Empty where the scene draws its own: panels and the keyword panel.
    QString title() const {
        const QString text = xml::text(xml::child(xml::child(element, "animation"), "animationtitle"));
        return xml::attribute(element, "type") == "animation" && text != "キーワード" ? text : QString();
    }
};

}  // namespace kalvo
