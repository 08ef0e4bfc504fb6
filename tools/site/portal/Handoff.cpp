#include "site/portal/Handoff.h"

#include "site/ContentFiles.h"
#include "site/crm/CrmService.h"

namespace kalvo::site {

Handoff::Call Handoff::callFor(const CourseItem& item, const QString& level) const {
    using enum CourseItem::Kind;
    const QString session = sessionId + '@' + origin + CrmService::partnerPath + '@';
    const QString content = origin + ContentFiles::basePath;
    const auto launch = [&](const QString& type) {
        return content + "index.htm?kalvo@sample@course@" + type + '@' + item.pagePath(level) + '@' +
               item.itemId;
    };
    switch (item.kind) {
        case lesson:
        case test:
            // Whatever writes a record signs in afresh, so one failed sign-in does not cost the next.
            return {"kalvoLoginCheck",
                    session + launch(item.kind == test ? "test" : "content") + '@' + lmsId};
        case direct:
            return {"showLearningContents", launch("direct")};
        case video:
            return {"showForceFlexVideo", session + content + item.name + "/index.html?from=portal"};
        case form:
            return {"showForceFlexSWF", session + item.name};
        default:
            return {"showForceFlexSWFGraph", session + item.name};
    }
}

}  // namespace kalvo::site
