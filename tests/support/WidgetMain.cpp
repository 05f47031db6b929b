#include "platform/widgets/forms/Application.h"
#include "tests/support/EachTestAlone.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (const auto verdict = initTestsOrRunEachAlone(argc, argv))
        return *verdict;
    const Sandbox sandbox;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLPOST_TEST_PLATFORM", "offscreen").toUtf8());
    const TApplication application(argc, argv);
    failOnHandlerErrors();
    return RUN_ALL_TESTS();
}
