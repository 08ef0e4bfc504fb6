#pragma once

#include "activities/scoredtest/qtiObj.h"

namespace kalvo {

// The addresses of a scored test's files. A movie that a question does not have has an empty one.
struct QtiFiles {
    QString testList(const QString& requestName) const;
    QString database(const QString& fileListName) const;
    QString header(const qtiObj& question) const;
    QString question(const qtiObj& question) const;
    QString description(const qtiObj& question) const;

    QString contentBase;
    bool localMenuMode = false;
    // On: the movies come from the folders whose names end in "_vec".
    bool loadMode = true;
    bool checkMode = false;

private:
    QString data(const QString& name) const;
    QString movie(const QString& path) const;
};

}  // namespace kalvo
