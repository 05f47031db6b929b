#pragma once

#include <QHash>
#include <QString>

enum class TPlatformFamily { Windows95 = 1, NT = 2 };

/// What the program is told about the system it runs on. Tests may change the facts.
struct TSystemFacts {
    TPlatformFamily platform = TPlatformFamily::NT;
    int majorVersion = 5;
    int minorVersion = 1;

    int colorDepth = 32;

    /// The system's own folder, below which it keeps a temporary one.
    QString systemFolder = "/var";

    /// Where the program's own files are looked for, ending in a separator; empty for beside the executable.
    QString programFolder;

    /// The current user's values, by key and name joined with a backslash.
    QHash<QString, QByteArray> registry;
};

TSystemFacts& systemFacts();
