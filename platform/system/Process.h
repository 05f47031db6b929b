#pragma once

#include "platform/system/Descriptor.h"

#include <QString>

QString executablePath();
/// Ends in a separator.
QString executableFolder();

/// $APPDATA when set, else $XDG_CONFIG_HOME, else ~/.config; without a separator at its end.
QString applicationDataFolder();

/// Starts the program file open for reading as `program` directly, never through a shell, and lets it outlive this
/// one. `name` is what the program is told it is called. Raises if it cannot be started.
void startProgram(const Descriptor& program, const QString& name);
