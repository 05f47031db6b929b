#pragma once

#include <QProcess>

/// An X server with a window manager, for as long as it lives, and a user at its keyboard and mouse.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// For a program that is to appear here.
    const QProcessEnvironment& environment() const { return m_environment; }

    /// Waits until the window with this title has the keyboard.
    [[nodiscard]] bool awaitWindow(const QString& title) const;
    /// Key names as xdotool knows them, separated by spaces.
    void press(const QString& keys) const { run("xdotool", QStringList{"key"} + keys.split(u' ')); }
    void type(const QString& text) const { run("xdotool", {"type", text}); }
    /// At a point of the active window.
    void click(int x, int y) const;

private:
    QString run(const QString& program, const QStringList& arguments) const;

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_server;
    QProcess m_windowManager;
};
