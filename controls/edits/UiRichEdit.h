#pragma once

#include "controls/edits/UiTextEditor.h"

#include <QTextEdit>

/// The framed editor of text whose pieces have their own fonts and colours.
class TUiRichEdit : public TUiTextEditor<QTextEdit> {
    Q_OBJECT
    PUBLISH_TEXT_EDITOR

public:
    explicit TUiRichEdit(QWidget* parent = nullptr);

protected:
    void EnabledChanged() override;
};
