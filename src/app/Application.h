#pragma once

#include <memory>

#include "core/Settings.h"
#include "platform/DeviceFacts.h"

class QQmlApplicationEngine;
class QQuickWindow;

namespace kalvo {

class kalvoMobile;

// The running app: the root object and the window that draws it. main() and the tests both start this.
class Application {
public:
    Application(const Settings& settings, const DeviceFacts& device, QSize windowSize);
    ~Application();

    kalvoMobile& root() const { return *m_root; }
    // Null when the screens could not be loaded; the reason has been printed.
    QQuickWindow* window() const { return m_window; }

private:
    std::unique_ptr<kalvoMobile> m_root;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

}  // namespace kalvo
