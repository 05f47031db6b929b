#include "tests/support/Sandbox.h"

#include <QDir>

Sandbox::Sandbox()
{
    if (!m_root.isValid())
        qFatal("No sandbox: %s", qPrintable(m_root.errorString()));
    qputenv("HOME", QFile::encodeName(m_root.path()));
    for (const auto& [variable, folder] :
         {std::pair{"APPDATA", "appdata"}, {"TMPDIR", "tmp"}, {"XDG_RUNTIME_DIR", "run"}}) {
        QDir(m_root.path()).mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path(folder)));
    }
}

QString Sandbox::path(const QString& name)
{
    return QDir::home().filePath(name);
}
