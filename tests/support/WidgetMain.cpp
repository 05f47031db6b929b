#include "tests/support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLPOST_TEST_PLATFORM", "offscreen").toUtf8());
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
