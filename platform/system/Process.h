#pragma once

#include <QString>

QString executablePath();
/// Ends in a separator.
QString executableFolder();

/// $APPDATA when set, else $XDG_CONFIG_HOME, else ~/.config; without a separator at its end.
QString applicationDataFolder();

/// Starts a program directly, never through a shell, and lets it outlive this one. Raises if it cannot be started.
void startProgram(const QString& path);
