// Gives every fuzz target a headless application that keeps quiet about bad input.

#include <QGuiApplication>
#include <QLoggingCategory>

#include "support/Headless.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    kalvo::test::prepareHeadlessRun();
    QLoggingCategory::setFilterRules("*=false");
    [[maybe_unused]] static auto* application = new QGuiApplication(*argc, *argv);
    return 0;
}
