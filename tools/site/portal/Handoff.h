#pragma once

#include "site/portal/Course.h"

namespace kalvo::site {

// The texts with which the portal hands a signed-in learner and an item over to the app.
struct Handoff {
    struct Call {
        QString callback;
        QString argument;
    };

    QString sessionId;
    QString lmsId;
    QString origin;

    Call callFor(const CourseItem& item, const QString& level) const;
};

}  // namespace kalvo::site
