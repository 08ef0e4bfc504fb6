#include "core/SqliteKalvo.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr auto connectionName = "kalvo";
// SQLite's result codes
constexpr auto sqliteCorrupt = "11";
constexpr auto sqliteNotADatabase = "26";

constexpr std::pair<const char*, const char*> tables[] = {
    {"activityLog",
     R"("contentID" TEXT NOT NULL, "sortNum" INTEGER, "QIType" TEXT NOT NULL, "Q2Num" TEXT NOT NULL,
        "selectedHistory" TEXT, "highStatus" TEXT, "latestStatus" TEXT, "confStatus" TEXT,
        "tryNum" INTEGER, "firstDate" TEXT, "passDate" TEXT, "lastDate" TEXT)"},
    {"testLog", R"("tracelog" TEXT, "createDate" TEXT)"},
};

// What is wrong with the file, when it is not a database or fails its integrity check. A file that
// is only busy or cannot be read is not damaged.
std::optional<QString> damageOf(const QSqlDatabase& database) {
    QSqlQuery check(database);
    if (!check.exec("PRAGMA integrity_check")) {
        const QSqlError error = check.lastError();
        if (QStringList{sqliteCorrupt, sqliteNotADatabase}.contains(error.nativeErrorCode()))
            return error.databaseText();
        return std::nullopt;
    }
    check.next();
    const QString outcome = check.value(0).toString();
    return outcome == "ok" ? std::nullopt : std::optional(outcome.simplified());
}

// Along with its journals, over an older damaged copy and its journals.
bool moveAside(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString target = path + ".damaged" + suffix;
        if (QFile::exists(target) && !QFile::remove(target))
            return false;
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, target))
            return false;
    }
    return true;
}

}  // namespace

SqliteKalvo& SqliteKalvo::getInstance() {
    static SqliteKalvo instance;
    if (const QString path = Files::instance().storagePath("kalvo.db"); path != instance.m_path)
        instance.open(path);
    return instance;
}

void SqliteKalvo::open(const QString& path) {
    m_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!connect(path))
        return;
    if (const std::optional<QString> damage = damageOf(QSqlDatabase::database(connectionName, false))) {
        QSqlDatabase::removeDatabase(connectionName);
        if (!moveAside(path))
            return trace("Sql connecte failed:", path, "is damaged and cannot be moved aside:", *damage);
        trace(path, "was damaged (" + *damage + "); it is kept as kalvo.db.damaged, and a new one is made");
        if (!connect(path))
            return;
    }

    trace("@genTBL");
    const QString create =
        R"(CREATE TABLE IF NOT EXISTS "%1" ("seqNum" INTEGER NOT NULL UNIQUE, %2, PRIMARY KEY("seqNum")))";
    for (const auto& [name, columns] : tables) {
        if (!execSQL(create.arg(name, columns)))
            return trace("Sql connecte failed:", "cannot create", name);
        trace(QString('@') + name);
    }
}

bool SqliteKalvo::connect(const QString& path) {
    QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(path);
    if (database.open())
        return true;
    trace("Sql connecte failed:", database.lastError().text());
    return false;
}

void SqliteKalvo::insertLog(const QString& line) {
    execSQL(R"(INSERT INTO "testLog" ("tracelog", "createDate") VALUES (?, ?))",
            {line, getDateString(Clock::instance().now())});
}

bool SqliteKalvo::execSQL(const QString& statement, const QVariantList& values) {
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    if (!database.isOpen()) {
        trace("Sql failed:the database is not open");
        return false;
    }
    QSqlQuery query(database);
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (prepared && query.exec())
        return true;
    trace("Sql failed:" + query.lastError().text());
    return false;
}

QString SqliteKalvo::getDateString(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm:ss:zzz");
}

}  // namespace kalvo
