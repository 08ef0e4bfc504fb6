/*
 * Works the law study as a learner would, by tapping, scrolling and dragging items found by name
 * in a running app. The helpers share one driver, app, which also holds the site that the study
 * reads its files from. A file or fault that the launch itself should meet has to be set up before
 * open, or before a further launch. The reading helpers turn the state of the items into short
 * strings and lists that a test can compare at once.
 */
#pragma once

#include <QQuickItem>

#include "core/AppRoot.h"
#include "core/views/ViewInterfaces.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The article study, opened from the portal on the sample course.
class StudyTest : public testing::Test {
protected:
    void open(QSize size = tabletSize) {
        app.start(size);
        app.launch("law_study");
    }

    void startPattern(int pattern, const QString& range) {
        tapRow(0);
        app.tap("row_" + range);
        app.tap(QString("b%1").arg(pattern));
        app.tap("bStart");
    }

    // One law whose only range is given, in place of the sample's.
    void serve(int from, int to, const QByteArray& articles) {
        // The list holds one law with one label, so row 0 is the law and, once it is tapped, row 1
        // is its range. The articles go into the second file as raw XML and must be well formed.
        app.site.putFile("/learningactivity/law/xml/list.xml",
                         QString("<l><law file='a.xml'><title>法</title><index><label from='%1' to='%2'>範囲"
                                 "</label></index></law></l>")
                             .arg(from)
                             .arg(to)
                             .toUtf8());
        app.site.putFile("/learningactivity/law/a.xml", "<l><provision>" + articles + "</provision></l>");
    }

    // A law's row is named after its file, whose "/" a path of item names cannot hold.
    void tapRow(int row) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(app.item("lst"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, row));
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(item);
        app.tapAt(item->mapToScene(item->boundingRect().center()));
    }

    static QString tile(int n) { return QString("keyword%1").arg(n); }
    static QString blank(int n) { return QString("dropTarget%1").arg(n); }

    void fill(int tileNumber, int blankNumber) {
        app.scrollTo(blank(blankNumber));
        // The tile is scrolled to last, because the drag starts from it.
        app.scrollTo(tile(tileNumber));
        app.dragOnto(tile(tileNumber), blank(blankNumber));
    }

    // For each tile: "-" at home, else the number of the blank that it lies on, and its mark.
    QString board(int count) {
        QStringList states;
        for (int n = 0; n < count; ++n) {
            // A tile at home is not looked for on the blanks. One that is neither at home nor
            // wholly inside a blank gets no place, only its mark if it has one. "- 0o 2x" reads:
            // tile 0 at home, tile 1 right on blank 0, tile 2 wrong on blank 2.
            QString state = app.isShown("thumbview2/" + tile(n)) ? "-" : "";
            for (int b = 0; b < count && state.isEmpty(); ++b) {
                if (app.isShown(blank(b)) && app.rect(blank(b)).contains(app.rect(tile(n))))
                    state = QString::number(b);
            }
            states << state + (app.isShown(tile(n) + "/correctlabel") ? "o" : "") +
                          (app.isShown(tile(n) + "/wronglabel") ? "x" : "");
        }
        return states.join(' ');
    }

    QList<double> homeOrder(int count) {
        QList<double> places;
        for (int n = 0; n < count; ++n)
            places << app.item(tile(n))->y();
        return places;
    }

    void choose(const QList<int>& parts) {
        for (const int part : parts) {
            app.scrollTo(QString("part%1").arg(part));
            app.tap(QString("part%1").arg(part));
        }
    }

    QString header() {
        // The bar stays when the subtitle is empty, as in "成績表|".
        return app.property("lawHeader", "title").toString() + '|' +
               app.property("lawHeader", "subtitle").toString();
    }
    bool isClosed() { return app.root().header_swv->isVisible() && !app.root().fActivityView->isVisible(); }

    SiteDriver app;
};

}  // namespace kalvo::test
