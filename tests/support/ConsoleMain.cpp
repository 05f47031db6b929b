#include "tests/support/EachTestAlone.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (const auto verdict = runEachTestAlone(argc, argv))
        return *verdict;
    const Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
