#pragma once

#include "platform/Http.h"
#include "site/Exchange.h"

namespace kalvo::test {

// The platform's HTTP client with a number on each request. The site learns a moment late that the
// app has given a request up; by the number the driver knows at once.
class NumberedHttp : public Http {
public:
    QPointer<HttpCall> send(const HttpRequest& request, QObject* owner, HttpCall::Callback onDone) override {
        HttpRequest numbered = request;
        numbered.headers.append({header, QByteArray::number(m_calls.size())});
        return m_calls.emplaceBack(m_network.send(numbered, owner, std::move(onDone)));
    }

    // False also for a request that came from elsewhere, such as a web view.
    bool isAwaited(const site::Request& request) const {
        return m_calls.value(request.headers.value(header, "-1").toInt());
    }

private:
    static constexpr char header[] = "x-call-number";

    Http& m_network = Http::instance();
    QList<QPointer<HttpCall>> m_calls;
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
