#include "tests/support/EachTestAlone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>

namespace {

// Set in the processes that the runner starts, so that they run their one test instead of starting more.
constexpr const char* childMark = "QUILLPOST_TEST_ALONE";

bool namesOneTest(const std::string& filter)
{
    return !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

/// Google Test leaves in the arguments what asks for its help, which it has shown: --help and its own flags that it
/// does not know.
bool asksForHelp(int argc, char** argv)
{
    static const QRegularExpression help(R"(\A(--help|(--|-|/)gtest[_-].*)\z)");
    return std::any_of(argv + 1, argv + argc, [](const char* argument) { return help.match(argument).hasMatch(); });
}

bool runsItself(int argc, char** argv)
{
    return qEnvironmentVariableIsSet(childMark) || GTEST_FLAG_GET(list_tests) || namesOneTest(GTEST_FLAG_GET(filter))
           || asksForHelp(argc, argv);
}

std::string counted(qsizetype tests)
{
    return std::to_string(tests) + (tests == 1 ? " test" : " tests");
}

/// The arguments that the program was started with but the filter, which the runner sets for each child.
QStringList passedOnArguments(const QStringList& started)
{
    static const QRegularExpression filter(R"(\A--gtest[_-]filter=)");
    QStringList passed = started;
    passed.removeIf([](const QString& argument) { return filter.match(argument).hasMatch(); });
    return passed;
}

/// Runs this program again with the arguments, to its end, and says whether it succeeded. Its output stays in `child`.
bool runChild(QProcess& child, const QStringList& arguments)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childMark, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

/// The full names of the tests that the filter selects, as the program lists them; nothing if it cannot list them.
std::optional<QStringList> selectedTests(const QStringList& arguments)
{
    QProcess process;
    const QString filter = QString::fromStdString(GTEST_FLAG_GET(filter));
    if (!runChild(process, QStringList(arguments) << "--gtest_filter=" + filter << "--gtest_list_tests")) {
        std::cerr << process.readAll().toStdString();
        return {};
    }
    QStringList names;
    QString suite;
    for (const QString& line : QString::fromUtf8(process.readAll()).split('\n')) {
        const QString name = line.section('#', 0, 0).trimmed();
        if (name.isEmpty())
            continue;
        if (line.startsWith(' '))
            names << suite + name;
        else
            suite = name;
    }
    return names;
}

} // namespace

std::optional<int> initTestsOrRunEachAlone(int& argc, char** argv)
{
    // Google Test takes its own flags, such as --gtest_repeat, out of argv; each child is to have them too.
    QStringList started;
    for (int i = 1; i < argc; ++i)
        started << QString::fromLocal8Bit(argv[i]);
    testing::InitGoogleMock(&argc, argv);
    if (runsItself(argc, argv))
        return std::nullopt;
    if (!GTEST_FLAG_GET(output).empty()) {
        std::cerr << "Tests that run each in a process of their own write no report of them all: ask ctest for one "
                     "(--output-junit), or name one test.\n";
        return 1;
    }
    const QCoreApplication application(argc, argv);
    const QStringList arguments = passedOnArguments(started);
    const std::optional<QStringList> selected = selectedTests(arguments);
    if (!selected) {
        std::cerr << "Could not list the tests.\n";
        return 1;
    }
    const QStringList& tests = *selected;

    QElapsedTimer clock;
    clock.start();
    QStringList failed;
    qsizetype skipped = 0;
    for (const QString& test : tests) {
        std::cout << "[ RUN      ] " << test.toStdString() << std::endl;
        QProcess process;
        const bool passed = runChild(process, QStringList(arguments) << "--gtest_filter=" + test);
        const QByteArray output = process.readAll();
        if (passed) {
            const bool skip = output.contains("[  SKIPPED ]");
            skipped += skip;
            std::cout << (skip ? "[  SKIPPED ] " : "[       OK ] ") << test.toStdString() << std::endl;
            continue;
        }
        failed << test;
        std::cout << output.toStdString()
                  << (process.exitStatus() == QProcess::CrashExit ? "[  CRASHED ] " : "[  FAILED  ] ")
                  << test.toStdString() << std::endl;
    }

    std::cout << "[==========] " << counted(tests.size()) << " ran, each in a process of its own. (" << clock.elapsed()
              << " ms total)\n[  PASSED  ] " << counted(tests.size() - failed.size() - skipped) << ".\n";
    if (skipped > 0)
        std::cout << "[  SKIPPED ] " << counted(skipped) << ".\n";
    if (failed.isEmpty())
        return 0;
    std::cout << "[  FAILED  ] " << counted(failed.size()) << ", listed below:\n";
    for (const QString& test : failed)
        std::cout << "[  FAILED  ] " << test.toStdString() << '\n';
    return 1;
}
