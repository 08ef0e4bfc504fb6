#pragma once

#include <QProcess>

#include "support/Headless.h"
#include "support/TempFiles.h"

namespace kalvo::bench {

// The real program in a process of its own, with its trace switched on.
class RealApp {
public:
    // Runs with these settings, and keeps what it stores among the given files.
    RealApp(test::TempFiles& files, const QByteArray& settings) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "kalvo.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("XDG_DATA_HOME", files.storagePath("home"));
        m_process.setProcessEnvironment(environment);
        const QString config = files.storagePath("site.ini");
        if (files.write(config, settings))
            m_process.start(test::buildPath("bin/kalvo"), {"--config", config});
    }

    ~RealApp() {
        m_process.kill();
        m_process.waitForFinished();
    }

    qint64 processId() const { return m_process.processId(); }

    bool hasTraced(const char* text) {
        m_trace += m_process.readAllStandardError();
        return m_trace.contains(text);
    }

private:
    QProcess m_process;
    QByteArray m_trace;
};

}  // namespace kalvo::bench
