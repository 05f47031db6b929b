#pragma once

#include <QTemporaryDir>

/// Gives the test process a home, an application-data folder and a temporary folder of its own, gone at its end.
class Sandbox {
public:
    Sandbox();

    /// A path inside the process's sandbox; nothing is made there.
    static QString path(const QString& name = {});

private:
    QTemporaryDir m_root;
};
