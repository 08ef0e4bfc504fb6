#include "Target.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>

#include "support/Headless.h"

namespace kalvo::fuzzing {

void require(bool holds, const char* promise) {
    if (!holds)
        qFatal("Does not hold: %s", promise);
}

QByteArray sampleFile(const QString& path) {
    QFile file(test::sourcePath("sample/course/" + path));
    require(file.open(QFile::ReadOnly), "the sample file is there");
    return file.readAll();
}

}  // namespace kalvo::fuzzing

// Gives every target a headless application that keeps quiet about bad input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    kalvo::test::prepareHeadlessRun();
    QLoggingCategory::setFilterRules("*=false");
    [[maybe_unused]] static auto* application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalvo::fuzzing::feed(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
