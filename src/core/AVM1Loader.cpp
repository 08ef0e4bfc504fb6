#include "core/AVM1Loader.h"

#include "core/Debug.h"
#include "movie/HeaderUpgrade.h"

namespace kalvo {
namespace {

constexpr int maxAttempts = 3;

void logTransfer(const char* type) {
    doDebug("AVM1Loader _transferEvent:", type);
}

}  // namespace

void AVM1Loader::load(const QUrl& url) {
    cancel();
    doDebug("AVM1Loader load request.url:", url);
    m_ulrPath = url;
    m_retryNum = 0;
    fetch();
}

void AVM1Loader::loadBytes(const QByteArray& bytes) {
    cancel();
    m_ulrPath.clear();
    const auto finishLater = [this, number = m_loadNumber, ready = upgraded(bytes)] {
        if (number == m_loadNumber)
            finish(ready);
    };
    QMetaObject::invokeMethod(this, finishLater, Qt::QueuedConnection);
}

void AVM1Loader::cancel() {
    ++m_loadNumber;
    if (const QPointer<HttpCall> call = std::exchange(m_urlLoader, nullptr)) {
        call->disconnect(this);
        call->cancel();
    }
}

void AVM1Loader::fetch() {
    m_urlLoader = Http::instance().get(m_ulrPath, this, [this](Result<QByteArray> body) {
        m_urlLoader = nullptr;
        if (!body)
            return onError(body.error());
        doDebug("AVM1Loader _binaryLoaded ulrPath: ", m_ulrPath);
        finish(upgraded(*body));
    });
    connect(m_urlLoader, &HttpCall::opened, this, [this] {
        logTransfer("open");
        emit opened();
    });
    connect(m_urlLoader, &HttpCall::progressed, this, [this](qint64 received, qint64 total) {
        logTransfer("progress");
        emit progressed(received, total);
    });
    connect(m_urlLoader, &HttpCall::answered, this, [this](int status) {
        logTransfer("httpStatus");
        emit httpStatus(status);
    });
}

void AVM1Loader::onError(const Error& error) {
    doDebug("AVM1Loader onError retryNum: ", ++m_retryNum, m_ulrPath);
    if (m_retryNum < maxAttempts)
        fetch();
    else
        emit failed(error.message);
}

Result<QByteArray> AVM1Loader::upgraded(const QByteArray& bytes) const {
    doDebug("AVM1Loader loadBytes start ulrPath: ", m_ulrPath);
    if (!needsHeaderUpgrade(bytes)) {
        doDebug("AVM1Loader loadBytes bytes[3] >= 0x09");
        return bytes;
    }
    Result<QByteArray> result = upgradeHeader(bytes);
    doDebug("AVM1Loader loadBytes END ulrPath: ", m_ulrPath);
    return result;
}

void AVM1Loader::finish(const Result<QByteArray>& bytes) {
    auto movie = bytes ? Movie::fromBytes(*bytes) : bytes.error();
    if (!movie) {
        doDebug("AVM1Loader unreadable movie:", movie.error().message, m_ulrPath);
        emit unreadable();
        emit failed(movie.error().message);
        return;
    }
    // The movie before stays until its users have been told of the new one.
    const auto previous = std::exchange(m_content, std::move(*movie));
    emit completed(m_content.get());
}

}  // namespace kalvo
