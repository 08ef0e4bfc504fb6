#pragma once

#include <QByteArray>

namespace kalvo::fuzzing {

// What each target defines: it reads the bytes and uses what it read as the app would.
void feed(const QByteArray& bytes);

// Makes a broken promise a finding, as a crash is.
void require(bool holds, const char* promise);

// A file below sample/course/, for a reader that takes several files of which one is fuzzed.
QByteArray sampleFile(const QString& path);

}  // namespace kalvo::fuzzing
