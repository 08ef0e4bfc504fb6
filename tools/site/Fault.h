#pragma once

#include "site/Exchange.h"

namespace kalvo::site {

// What can go wrong with a request. Unless said otherwise, the site does not carry the request out.
enum class Fault {
    errorStatus,  // status 503
    dropped,      // the connection ends after the head; any earlier and Qt silently asks again
    cutShort,     // carried out, but the connection ends halfway through the body
    garbage,      // status 200 with bytes that mean nothing
    delayed,      // held, and carried out on release()
    stalled,      // carried out, but the second half of the body waits for release()
    unanswered,   // held for as long as the client waits
    soapFault,    // a CRM fault with status 200
    saveFailure,  // a save result that says it failed
};

// Chooses requests. What is left empty matches all.
struct Match {
    QString path;       // a part of the path
    QString operation;  // the CRM operation
    QString body;       // a part of the body, such as an object's name
    int nth = 0;        // only the Nth of the matching requests from now on, counted from 1

    bool covers(const Request& request) const {
        return request.path.contains(path) && (operation.isEmpty() || operation == request.operation) &&
               request.body.contains(body.toUtf8());
    }
};

}  // namespace kalvo::site
