#pragma once

#include "controls/edits/UiTextEditor.h"

#include <QPlainTextEdit>

/// The framed editor of several lines of plain text.
class TUiMemo : public TUiTextEditor<QPlainTextEdit> {
    Q_OBJECT
    PUBLISH_TEXT_EDITOR

public:
    explicit TUiMemo(QWidget* parent = nullptr)
        : TUiTextEditor(parent)
    {
    }
};
