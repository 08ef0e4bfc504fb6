#include <QAbstractItemModelTester>

#include "core/tree/MyObjFlattenedList.h"
#include "support/Test.h"

namespace kalvo::test {

class TreeListTest : public testing::Test {
protected:
    void SetUp() override {
        const MyObj inner{.id = "a1", .name = "Inner", .children = {{"a1x", "LEAF"}}};
        list.setRoot({.id = "root", .children = {{.id = "a", .children = {inner, {"a2"}}}, {"b", "leaf"}}});
    }

    QString rows() const {
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts << QString("%1:%2").arg(list.itemAt(row)->id).arg(list.getItemDepth(*list.itemAt(row)));
        return texts.join(' ');
    }

    MyObjFlattenedList list;
    QAbstractItemModelTester checks{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TreeListTest, NodesOpenInPlaceAndRememberWhatWasOpenBelowThem) {
    EXPECT_EQ(rows(), "a:1 b:1");
    list.toggleRow(0);
    list.toggleRow(1);
    list.openItem(*list.itemAt(0));
    const QString allOpen = "a:1 a1:2 a1x:3 a2:2 b:1";
    EXPECT_EQ(rows(), allOpen);
    list.toggleRow(0);
    EXPECT_EQ(rows(), "a:1 b:1");
    list.toggleRow(0);
    EXPECT_EQ(rows(), allOpen);
}

TEST_F(TreeListTest, AFilterFindsClosedNodesFlatAndGivesTheTreeBack) {
    list.toggleRow(0);
    list.filterByName("Leaf");
    EXPECT_EQ(rows(), "a1x:0 b:0");
    list.filterByName("inner");
    list.toggleRow(0);
    list.filterByName("");
    EXPECT_EQ(rows(), "a:1 a1:2 a2:2 b:1");
}

}  // namespace kalvo::test
