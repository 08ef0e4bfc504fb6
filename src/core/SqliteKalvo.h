#pragma once

#include <QString>
#include <QVariantList>

class QDateTime;

namespace kalvo {

// The local log database "kalvo.db" in private storage. Its failures are traced and never stop the app,
// and a damaged file is moved aside for a new one.
class SqliteKalvo {
public:
    // Opens the file and makes its tables on first use.
    static SqliteKalvo& getInstance();

    void insertLog(const QString& line);
    bool execSQL(const QString& statement, const QVariantList& values = {});
    // "2015-03-02 09:05:03:007"
    static QString getDateString(const QDateTime& time);

private:
    SqliteKalvo() = default;
    Q_DISABLE_COPY_MOVE(SqliteKalvo)

    void open(const QString& path);
    static bool connect(const QString& path);

    QString m_path;
};

}  // namespace kalvo
