#include "foundation/KPFunctions.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/SystemFacts.h"
#include "platform/system/VersionRecord.h"
#include "platform/widgets/dialogs/MessageDialog.h"
#include "platform/widgets/standard/Button.h"

#include <QRegularExpression>

TModalResult messageDlgEx(const QString& message, const QString& caption, TMsgDlgType type, TMsgDlgButtons buttons,
                          const QStringList& captions)
{
    TMessageDialog dialog(message, type, buttons);
    dialog.SetCaption(caption);
    for (qsizetype i = 0; i < std::min(captions.size(), dialog.Buttons().size()); ++i)
        dialog.Buttons()[i]->SetCaption(captions[i]);
    return dialog.ShowModal();
}

bool isNumeric(const QString& text)
{
    static const QRegularExpression number(R"(\A *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\z)");
    return number.match(text).hasMatch();
}

TKPFileVersion getFileVersion(const QString& fileName)
{
    const auto [major, minor, release, build] = readVersionRecord(fileName).value_or(TVersionRecord()).fileVersion;
    return {major, minor, release, build};
}

int lastPos(const QString& sub, const QString& text)
{
    return int(text.lastIndexOf(sub)) + 1;
}

bool forceDirs(const QString& path)
{
    if (folderExists(path))
        return true;
    const QString folder = path.chopped(path.endsWith(u'/'));
    const QString parent = folder.first(lastPos("/", folder));
    return !folder.isEmpty() && (parent.isEmpty() || forceDirs(parent)) && createFolder(folder);
}

QString getTempDir()
{
    const QString preferred = getEnvVar("TMPDIR").isEmpty() ? "/tmp" : getEnvVar("TMPDIR");
    if (createFolder(preferred))
        return preferred.endsWith(u'/') ? preferred : preferred + u'/';
    for (const QString& fallback : {getWindowsDir() + "/tmp/", QString("/tmp/"), QString("/usr/tmp/")}) {
        if (createFolder(fallback))
            return fallback;
    }
    throw Exception(lastSystemError());
}

QString getWindowsDir()
{
    if (!folderExists(systemFacts().systemFolder))
        throw Exception(lastSystemError());
    return systemFacts().systemFolder;
}

QString getEnvVar(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit());
}
