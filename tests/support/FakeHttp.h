#pragma once

#include <vector>

#include "platform/Http.h"

namespace kalvo::test {

// The platform's HTTP client for as long as it lives. Requests wait until the test answers them.
class FakeHttp : public Http {
public:
    QPointer<HttpCall> send(const HttpRequest& request, QObject* owner, HttpCall::Callback onDone) override {
        requests.push_back(request);
        return m_calls.emplace_back(new HttpCall(owner, std::move(onDone)));
    }

    // Answers the request of that index, unless its owner has given it up.
    void answer(size_t index, Result<QByteArray> outcome) {
        if (const QPointer<HttpCall> call = m_calls.at(index))
            call->complete(std::move(outcome));
    }
    void answerLast(Result<QByteArray> outcome) { answer(m_calls.size() - 1, std::move(outcome)); }

    std::vector<HttpRequest> requests;

private:
    std::vector<QPointer<HttpCall>> m_calls;
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
