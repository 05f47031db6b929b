#include "tests/bench/Probe.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sys/resource.h>

using namespace std::chrono;

void printFigure(const char* name, double value)
{
    std::printf("%s %f\n", name, value);
}

double processorMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

void measureStart(QWidget& editor)
{
    while (!editor.window()->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const nanoseconds started(qgetenv("STARTED_NS").toLongLong());
    printFigure("start_ms", duration<double, std::milli>(system_clock::now().time_since_epoch() - started).count());
    printFigure("start_cpu_ms", processorMilliseconds());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    printFigure("peak_kb", double(usage.ru_maxrss));
}

void measureTyping(QPlainTextEdit& editor)
{
    constexpr int presses = 400;
    editor.insertPlainText(QString("some text ").repeated(100));
    editor.setFocus();
    const auto start = steady_clock::now();
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&editor, press % 2 ? Qt::Key_Backspace : Qt::Key_A);
        QCoreApplication::processEvents();
    }
    printFigure("key_us", duration<double, std::micro>(steady_clock::now() - start).count() / presses);
}

namespace {

void runEvents(milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void measureIdling(milliseconds settling)
{
    constexpr milliseconds span(2000);
    runEvents(settling);
    const double before = processorMilliseconds();
    runEvents(span);
    printFigure("idle_percent", 100 * (processorMilliseconds() - before) / span.count());
}
