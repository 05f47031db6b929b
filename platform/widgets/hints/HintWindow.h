#pragma once

#include "platform/widgets/controls/CustomControl.h"

/// The plain window in which a hint appears.
class THintWindow : public TCustomControl {
    Q_OBJECT

public:
    explicit THintWindow(QWidget* owner = nullptr);

    /// The size that the hint needs, as a rectangle at the origin.
    virtual TRect CalcHintRect(int maxWidth, const QString& hint) const;
    /// Shows the hint in a rectangle of the screen, without taking the focus.
    virtual void ActivateHint(TRect rect, const QString& hint);
    void ReleaseHandle() { hide(); }

protected:
    void Paint(TCanvas& canvas) override;
};
