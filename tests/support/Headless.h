#pragma once

#include <QString>
#include <functional>

// Running Qt without a display, for tests and benchmarks.
namespace kalvo::test {

// Call before the application object is made.
void prepareHeadlessRun();

// Paths below the project's root and below the build folder.
QString sourcePath(const QString& relativePath);
QString buildPath(const QString& relativePath);

// Delivers what is waiting in the event loop, deferred deletions included.
void processEvents();
// Runs the event loop until the condition holds, for work outside the process's own clock such as
// sockets and web pages. False when it still does not hold after the limit.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int limitMs = 30'000);

}  // namespace kalvo::test
