#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/Headless.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kalvo::test::prepareHeadlessRun();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
