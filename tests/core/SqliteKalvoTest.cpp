#include "core/SqliteKalvo.h"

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

}  // namespace kalvo::test
