#pragma once

#include <QPointer>
#include <QUrl>

#include "movie/Movie.h"
#include "platform/Http.h"

namespace kalvo {

// Loads a content movie. Each load ends in completed() or failed(), on a later turn of the event
// loop. A new load abandons the one under way, and so does deleting the loader.
class AVM1Loader : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A failed fetch is tried three times in all.
    void load(const QUrl& url);
    void loadBytes(const QByteArray& bytes);
    void cancel();

    // The movie that arrived last, or null. It is the loader's until it is taken, and is deleted
    // when the next one arrives.
    Movie* content() const { return m_content.get(); }
    std::unique_ptr<Movie> takeContent() { return std::move(m_content); }

signals:
    // The movie is on its first frame, and playing.
    void completed(kalvo::Movie* movie);
    void failed(const QString& reason);
    // Just before failed(), when the bytes did arrive but are no movie.
    void unreadable();

    // Of each attempt.
    void opened();
    void progressed(qint64 bytesReceived, qint64 bytesTotal);
    void httpStatus(int status);

private:
    void fetch();
    void onError(const Error& error);
    Result<QByteArray> upgraded(const QByteArray& bytes) const;
    void finish(const Result<QByteArray>& bytes);

    QPointer<HttpCall> m_urlLoader;
    QUrl m_ulrPath;
    int m_retryNum = 0;
    int m_loadNumber = 0;
    std::unique_ptr<Movie> m_content;
};

}  // namespace kalvo
