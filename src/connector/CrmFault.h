#pragma once

#include <QString>

namespace kalvo {

// Why a CRM call failed. It never holds the session id, so it may be shown and stored.
struct CrmFault {
    QString code;
    QString description;
    QString detail;

    // One property per line.
    QString dump() const {
        return "code = " + code + "\ndescription = " + description + "\ndetail = " + detail;
    }
};

}  // namespace kalvo
