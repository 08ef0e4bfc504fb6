#pragma once

#include "stage/MovieView.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The movie of the MovieView at that path; null while it has none.
inline Movie* shownMovie(const AppDriver& app, const QString& path) {
    return qobject_cast<MovieView*>(app.item(path))->movie();
}

// What has been asked for below that folder of the content server, in order. "?" stands for a query.
inline QStringList requestedBelow(const SiteDriver& app, const QString& folder) {
    QStringList paths;
    for (const site::Request& request : app.site.requests({.path = folder}))
        paths << request.path.section(folder, 1) + (request.query.isEmpty() ? "" : "?");
    return paths;
}

}  // namespace kalvo::test
