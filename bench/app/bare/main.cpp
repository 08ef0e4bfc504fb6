// A Qt Quick window with one web view on the given address: what the app's memory is compared with.

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtWebEngine
        Window {
            width: 1024; height: 768; visible: true
            WebEngineView { anchors.fill: parent; url: Qt.application.arguments[1] }
        })");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
