#pragma once

#include "site/Site.h"

namespace kalvo::test {

// A learning record, a request or a mail that the app has left with the CRM, without what depends
// on the time.
struct Filing {
    QString kind;  // the object's name, or "mail"
    site::Row fields;

    bool operator==(const Filing&) const = default;
    // A form is filed also when a look-up has failed, without what that would have added.
    bool agreesWith(const Filing& whole) const;
};

QList<Filing> filingsAt(const site::Site& site);

void PrintTo(const Filing& filing, std::ostream* out);

}  // namespace kalvo::test
