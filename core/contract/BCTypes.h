#pragma once

#include "platform/widgets/dialogs/DialogTypes.h"

#include <QStringList>

#include <functional>

using TStringArray = QStringList;

/// Tells the user how a send is going, with a percentage from 0 to 100.
using TProgressCallback = std::function<void(const QString& text, int percent)>;

/// Asks the user during a send, as `messageDlgEx` would, and blocks until there is an answer.
using TMessageDialogCallback = std::function<int(const QString& message, const QString& caption, TMsgDlgType type,
                                                 TMsgDlgButtons buttons, const QStringList& captions)>;
