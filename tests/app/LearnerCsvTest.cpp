#include "app/portal/LearnerCsv.h"

#include <QStringList>

#include "support/Test.h"

namespace kalvo::test {

TEST(LearnerCsv, AnEmptyListGivesTheHeaderRowAlone) {
    for (const char* list : {"", "(", "()", "(lmsid=1)"}) {
        const QString csv = learnerCsv(list);
        EXPECT_TRUE(csv.startsWith("\"LMS ID\",\"受講者名\",")) << list;
        EXPECT_TRUE(csv.endsWith(",\"追試験 法規 点数\"\n\r")) << list;
        EXPECT_EQ(csv.count(','), 25) << list;
    }
}

TEST(LearnerCsv, ReadsEachRecordsPairs) {
    // The pairs, and the first two cells that they give.
    const std::pair<const char*, const char*> cases[] = {
        {" name = 山田 , other=x, lmsid=1", "1, 山田"},
        {"lmsid=null, name", ", "},
        {"lmsid=a,b, name=c=d", "a, c"},
        {"lmsid=%u5C71%E9%20%zz%u12, name=%2541", "山é %zz%u12, %41"},
        {"lmsid=&#65;, name=&#23665;&#30000;", "&#65;, 山田"},
        {"name=a&#66;c&amp;d", ", aBcd"},
        {"name=&#134071;&#55362;&#57271;&#99999999;", ", 𠮷𠮷"},
        {"name=No#5;6", ", No#5;6"},
    };
    for (const auto& [pairs, cells] : cases) {
        const QString record = QString("MapUtilClass:[") + pairs + "]";
        const QString row = cells + QString(", ").repeated(24);
        EXPECT_EQ(learnerCsv("(x" + record + ", " + record + ")").split("\n\r").mid(1),
                  (QStringList{row, row, ""}));
    }
}

}  // namespace kalvo::test
