#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Http.h"
#include "support/Headless.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kalvo::test::prepareHeadlessRun();
    QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    kalvo::Http::closeDown();
    return result;
}
