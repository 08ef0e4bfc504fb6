#include "app/Application.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>

#include "app/kalvoMobile.h"
#include "stage/RootInput.h"

Q_IMPORT_QML_PLUGIN(Kalvo_StagePlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_CorePlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_PlayerPlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_ActivitiesPlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_LawPlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_SimulatorsPlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_AccountFormsPlugin)
Q_IMPORT_QML_PLUGIN(Kalvo_AppPlugin)

namespace kalvo {

Application::Application(const Settings& settings, const DeviceFacts& device, QSize windowSize) {
    QCoreApplication::setApplicationName("kalvo");
    QCoreApplication::setApplicationVersion(KALVO_VERSION);
    if (QQuickStyle::name() != "Basic")
        QQuickStyle::setStyle("Basic");

    m_root = std::make_unique<kalvoMobile>(settings, device, windowSize);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(":/qt/qml");
    m_engine->setInitialProperties({{"app", QVariant::fromValue(m_root.get())},
                                    {"width", windowSize.width()},
                                    {"height", windowSize.height()}});
    m_engine->load("qrc:/qt/qml/Kalvo/App/Main.qml");
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
    if (!m_window)
        return;

    m_window->installEventFilter(m_root->input);
    const auto followSize = [this] { m_root->resize(m_window->size()); };
    QObject::connect(m_window, &QWindow::widthChanged, m_root.get(), followSize);
    QObject::connect(m_window, &QWindow::heightChanged, m_root.get(), followSize);
    m_window->show();
}

Application::~Application() = default;

}  // namespace kalvo
