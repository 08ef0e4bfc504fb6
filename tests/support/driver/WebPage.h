#pragma once

#include <QPointF>
#include <QVariant>

namespace kalvo::test {

class AppDriver;

// The page in one of the app's web views. Elements are named by CSS selectors. What does not come
// true in time throws, which fails the test.
class WebPage {
public:
    // `viewName` is the objectName of a WebViewItem.
    WebPage(AppDriver& app, QString viewName) : m_app(app), m_viewName(std::move(viewName)) {}

    // Waits for the answer. Invalid when the page went before it answered.
    QVariant evaluate(const QString& script);
    // Waits in real time until the script expression is true.
    void waitFor(const QString& expression);
    // The element's text, once it is there.
    QString text(const QString& selector);
    // Scrolls the element into sight, taps it through real input events and waits for the click.
    void tap(const QString& selector);
    // Holds a finger on the first line of the element's text until the page has selected a word
    // there and shows the selection's handles, then lifts it.
    void hold(const QString& selector);
    // Waits until the page has drawn itself, as it must before a picture is taken.
    void waitForPaint();

private:
    // The centre of `area`, a script's rectangle on the element `target`, in the window, once the
    // element is in sight and nothing covers that point.
    QPointF reach(const QString& selector, const QString& area);

    AppDriver& m_app;
    QString m_viewName;
};

}  // namespace kalvo::test
