#pragma once

#include "platform/widgets/dialogs/DialogTypes.h"
#include "platform/widgets/forms/ModalResult.h"

#include <QStringList>

struct TKPFileVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    auto operator<=>(const TKPFileVersion&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0
};

/// Shows a message, as plain text, and returns the result of the button pressed. The captions replace those of the
/// buttons in the order of `TMsgDlgBtn`.
TModalResult messageDlgEx(const QString& message, const QString& caption, TMsgDlgType type, TMsgDlgButtons buttons,
                          const QStringList& captions);

/// Whether the whole text is a floating-point number; blanks may precede it.
bool isNumeric(const QString& text);

/// 0.0.0.0 for a file without a version record.
TKPFileVersion getFileVersion(const QString& fileName);

/// The last position of `sub` in `text`, counted from 1; 0 if there is none.
int lastPos(const QString& sub, const QString& text);

/// Makes the folder with all missing parents. True if it exists afterwards.
bool forceDirs(const QString& path);

/// The first temporary folder that exists or can be made, ending in a separator. Raises if there is none.
QString getTempDir();

/// The system's own folder. Raises if it has none.
QString getWindowsDir();

/// Empty if the variable is not set.
QString getEnvVar(const QString& name);
