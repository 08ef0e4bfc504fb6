#pragma once

#include <functional>

#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// One thing that a learner sets out to do, from the portal or the menu to its last screen.
// The way back is no part of it: see WayHome.h.
struct Journey {
    // Throws DriverError when the screen does not allow it.
    using Step = std::function<void(SiteDriver&)>;

    std::string name;
    // What leads up to it, and is another journey's subject.
    QList<Step> approach;
    QList<Step> steps;
    // What the CRM has gained once the learner is back, by the kinds that Filings.h gives.
    QStringList files;
    // Settings that it needs, other than the practice site's.
    std::function<void(Settings&)> configure;

    // Starts the app and signs in on the portal.
    void start(SiteDriver& app) const;
};

const QList<Journey>& journeys();

inline void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

}  // namespace kalvo::test
