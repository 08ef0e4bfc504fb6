#include "core/SqliteKalvo.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr auto connectionName = "kalvo";

constexpr std::pair<const char*, const char*> tables[] = {
    {"activityLog",
     R"("contentID" TEXT NOT NULL, "sortNum" INTEGER, "QIType" TEXT NOT NULL, "Q2Num" TEXT NOT NULL,
        "selectedHistory" TEXT, "highStatus" TEXT, "latestStatus" TEXT, "confStatus" TEXT,
        "tryNum" INTEGER, "firstDate" TEXT, "passDate" TEXT, "lastDate" TEXT)"},
    {"testLog", R"("tracelog" TEXT, "createDate" TEXT)"},
};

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
    QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(path);
    if (!database.open())
        return trace("Sql connecte failed:", database.lastError().text());

    trace("@genTBL");
    const QString create =
        R"(CREATE TABLE IF NOT EXISTS "%1" ("seqNum" INTEGER NOT NULL UNIQUE, %2, PRIMARY KEY("seqNum")))";
    for (const auto& [name, columns] : tables) {
        if (!execSQL(create.arg(name, columns)))
            return trace("Sql connecte failed:", "cannot create", name);
        trace(QString('@') + name);
    }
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
