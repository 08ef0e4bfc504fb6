#include "core/SqliteKalvo.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSqlQuery>

#include "core/Debug.h"
#include "core/SharedData.h"
#include "support/ManualClock.h"
#include "support/TempFiles.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

QStringList storedLines() {
    QSqlQuery rows("SELECT seqNum || '|' || createDate || '|' || tracelog FROM testLog",
                   QSqlDatabase::database("kalvo"));
    QStringList lines;
    while (rows.next())
        lines << rows.value(0).toString();
    return lines;
}

QByteArray notADatabase(const QString& path) {
    const QByteArray text = QByteArray("Not a database at all. ").repeated(300);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return text;
}

// A database whose second page, the root of its one table, has been overwritten.
QByteArray withDamagedPage(const QString& path) {
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        database.setDatabaseName(path);
        database.open();
        QSqlQuery(database).exec("CREATE TABLE t (x TEXT)");
        for (int row = 0; row < 100; ++row)
            QSqlQuery(database).exec("INSERT INTO t VALUES ('" + QString(100, 'x') + "')");
    }
    QSqlDatabase::removeDatabase("fixture");
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QByteArray bytes = file.readAll();
    bytes.replace(4096, 64, QByteArray(64, '\xff'));
    file.seek(0);
    file.write(bytes);
    return bytes;
}

QStringList tracedLines;

void noteTrace(QtMsgType, const QMessageLogContext& context, const QString& line) {
    if (qstrcmp(context.category, "kalvo") == 0)
        tracedLines << line;
}

}  // namespace

TEST(SqliteKalvo, StoresDebugLinesAsGivenOnlyWhileTheSwitchIsOnAndKeepsThemAcrossRuns) {
    ManualClock clock;
    clock.advance(7);
    TempFiles files;
    SharedData::start({});
    doDebug("not stored");
    SharedData::settings().debugSQLite = true;
    doDebug("\"a\", 'b');\n--", 1.5);
    {
        TempFiles anotherRun;
        EXPECT_TRUE(SqliteKalvo::getInstance().execSQL("SELECT contentID, passDate FROM activityLog"));
    }
    doDebug("second");
    EXPECT_EQ(storedLines(), (QStringList{"1|2026-04-15 10:00:00:007|\"a\", 'b');\n-- 1.5",
                                          "2|2026-04-15 10:00:00:007|second"}));
}

TEST(SqliteKalvo, ADamagedFileIsMovedAsideForANewOne) {
    SharedData::start({});
    SharedData::settings().debugSQLite = true;
    QLoggingCategory::setFilterRules("kalvo.debug=true");
    const QtMessageHandler before = qInstallMessageHandler(noteTrace);
    const auto restore = qScopeGuard([&] {
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules({});
    });
    const std::function<QByteArray(const QString& path)> damages[] = {notADatabase, withDamagedPage};
    for (const auto& damage : damages) {
        TempFiles files;
        const QString path = files.storagePath("kalvo.db");
        EXPECT_TRUE(files.write(path + ".damaged", "older"));
        EXPECT_TRUE(files.write(path + ".damaged-journal", "older"));
        const QByteArray damaged = damage(path);
        tracedLines.clear();

        doDebug("after");
        EXPECT_EQ(storedLines().value(0).section('|', 2), "after");
        EXPECT_EQ(*files.read(path + ".damaged"), damaged);
        EXPECT_FALSE(QFile::exists(path + ".damaged-journal"));
        EXPECT_EQ(tracedLines.filter("kept as kalvo.db.damaged").size(), 1) << tracedLines.join('\n');
    }
}

}  // namespace kalvo::test
