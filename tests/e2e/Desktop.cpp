#include "tests/e2e/Desktop.h"

#include "tests/support/Waiting.h"
#include <stdexcept>

Desktop::Desktop()
{
    // The server picks a free display, and prints its number when it is ready.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!waitUntil([&] { return m_server.canReadLine(); }))
        throw std::runtime_error("Xvfb did not start.");
    m_environment.insert("DISPLAY", ":" + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    // Qt would have a session bus launched for this display, and that can hang.
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    m_windowManager.setProcessEnvironment(m_environment);
    m_windowManager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    if (!waitUntil([&] { return m_windowManager.canReadLine(); }))
        throw std::runtime_error("The window manager did not start.");
}

Desktop::~Desktop()
{
    for (QProcess* process : {&m_windowManager, &m_server}) {
        process->terminate();
        process->waitForFinished(5000);
    }
}

bool Desktop::awaitWindow(const QString& title) const
{
    return waitUntil([&] { return run("xdotool", {"getwindowfocus", "getwindowname"}) == title; });
}

void Desktop::click(int x, int y) const
{
    run("xdotool",
        {"getwindowfocus", "mousemove", "--window", "%1", QString::number(x), QString::number(y), "click", "1"});
}

QString Desktop::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
