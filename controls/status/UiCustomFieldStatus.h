#pragma once

#include "controls/status/UiCustomStatusPane.h"

/// A status pane with a label in front of its value.
class TUiCustomFieldStatus : public TUiCustomStatusPane {
    Q_OBJECT
    Q_PROPERTY(QString FieldLabel READ FieldLabel WRITE SetFieldLabel)
    Q_PROPERTY(TColor FieldLabelColor READ FieldLabelColor WRITE SetFieldLabelColor)

public:
    using TUiCustomStatusPane::TUiCustomStatusPane;

    QString FieldLabel() const { return m_fieldLabel; }
    void SetFieldLabel(const QString& label);
    TColor FieldLabelColor() const { return m_fieldLabelColor; }
    void SetFieldLabelColor(TColor color);

protected:
    int GetAutoWidth() const override { return TUiCustomStatusPane::GetAutoWidth() + labelRoom(); }
    TRect GetPaneRect() const override;
    void DrawCaption(TCanvas& canvas, const QString& text) const override;

private:
    int labelRoom() const;

    QString m_fieldLabel;
    TColor m_fieldLabelColor = clHighlight;
};
