#include "tests/support/EachTestAlone.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (const auto verdict = initTestsOrRunEachAlone(argc, argv))
        return *verdict;
    const Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
