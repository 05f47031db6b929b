#include "platform/system/Process.h"

#include "platform/system/Exception.h"
#include "platform/system/SystemFacts.h"

#include <QDir>
#include <QProcess>

QString executablePath()
{
    // Not Qt's, which needs an application object and is asked for before there is one.
    static const QString path = QFile::symLinkTarget("/proc/self/exe");
    return path;
}

QString executableFolder()
{
    const QString& given = systemFacts().programFolder;
    return given.isEmpty() ? QFileInfo(executablePath()).absolutePath() + u'/' : given;
}

QString applicationDataFolder()
{
    for (const char* variable : {"APPDATA", "XDG_CONFIG_HOME"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return QDir(qEnvironmentVariable(variable)).absolutePath();
    }
    return QDir::home().filePath(".config");
}

void startProgram(const QString& path)
{
    QProcess process;
    process.setProgram(QFileInfo(path).absoluteFilePath());
    if (!process.startDetached())
        throw Exception(QString("Could not start \"%1\": %2").arg(path, process.errorString()));
}
