#include "support/driver/WebPage.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "support/driver/AppDriver.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

QQuickItem* engineViewIn(QQuickItem* item) {
    if (item->inherits("QQuickWebEngineView"))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* view = engineViewIn(child))
            return view;
    }
    return nullptr;
}

QString element(const QString& selector) {
    return "document.querySelector(`" + selector + "`)";
}

}  // namespace

QVariant WebPage::evaluate(const QString& script) {
    QQuickItem* view = engineViewIn(m_app.item(m_viewName));
    if (!view)
        throw DriverError(m_viewName + " has loaded no page");
    QQmlEngine* engine = qmlEngine(view);
    const QJSValue answer = engine->newObject();
    engine->evaluate("(view, script, answer) => view.runJavaScript(script, value => answer.value = value)")
        .call({engine->newQObject(view), script, answer});
    // A page that goes never answers; a busy machine may take its time.
    const QVariant address = view->property("url");
    const bool hasAnswered =
        waitUntil([&] { return answer.hasProperty("value") || view->property("url") != address; });
    return hasAnswered && answer.hasProperty("value") ? answer.property("value").toVariant() : QVariant();
}

void WebPage::waitFor(const QString& expression) {
    m_app.waitFor([&] { return evaluate("Boolean(" + expression + ")").toBool(); },
                  qUtf8Printable(expression));
}

QString WebPage::text(const QString& selector) {
    waitFor("document.readyState != 'loading' && " + element(selector));
    return evaluate(element(selector) + ".innerText").toString();
}

void WebPage::waitForPaint() {
    const QSizeF size = m_app.rect(m_viewName).size();
    waitFor(QString("document.readyState == 'complete' && Math.abs(innerWidth - %1) < 1").arg(size.width()));
    evaluate(
        "window.framesLeft = 6; (function count() { if (--framesLeft) requestAnimationFrame(count); })()");
    waitFor("!window.framesLeft");
}

QPointF WebPage::reach(const QString& selector, const QString& area) {
    const QPointF corner = m_app.reach(m_viewName) - QRectF({}, m_app.rect(m_viewName).size()).center();
    text(selector);
    evaluate(element(selector) + ".scrollIntoView({block: 'nearest', inline: 'nearest'})");
    waitForPaint();
    const QVariantList centre = evaluate(QString(R"((target => {
        const box = %2, x = box.x + box.width / 2, y = box.y + box.height / 2;
        return target.contains(document.elementFromPoint(x, y)) ? [x, y] : [];
    })(%1))")
                                             .arg(element(selector), area))
                                    .toList();
    if (centre.isEmpty())
        throw DriverError(selector + " is hidden or covered");
    return corner + QPointF(centre[0].toDouble(), centre[1].toDouble());
}

void WebPage::tap(const QString& selector) {
    const QPointF point = reach(selector, "target.getBoundingClientRect()");
    evaluate(element(selector) + R"(.addEventListener("click", () => window.awaitsClick = false,
                                                        {once: true, capture: true});
             window.awaitsClick = true;)");
    m_app.tapAt(point);
    waitFor("!window.awaitsClick");
}

void WebPage::hold(const QString& selector) {
    const QPointF point = reach(
        selector, "(range => (range.selectNodeContents(target), range.getClientRects()[0]))(new Range)");
    m_app.press(point);
    m_app.waitFor([&] { return m_app.isShown(m_viewName + "/touchHandle"); }, "the selection's handles");
    m_app.release(point);
    m_app.settle();
}

}  // namespace kalvo::test
