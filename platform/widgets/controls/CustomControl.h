#pragma once

#include "platform/widgets/controls/ControlOn.h"

class TCanvas;

/// A control that paints itself and may hold others. It starts with its parent's colour and is no tab stop.
class TCustomControl : public TControlOn<QWidget> {
    Q_OBJECT
    PUBLISH_CONTROL
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TPadding Padding READ Padding WRITE SetPadding)

public:
    explicit TCustomControl(QWidget* parent = nullptr);

protected:
    /// Runs before `Paint` and fills the control with `Color`. Where nothing is painted, the parent shows through.
    virtual void EraseBackground(TCanvas& canvas);
    /// The canvas starts with the control's font.
    virtual void Paint(TCanvas&) {}

    bool WantsKey(const QKeyEvent&) const override { return false; }
    void UpdatePalette() override {}

    void paintEvent(QPaintEvent* event) override;
};

/// A control that only paints over its parent: it has no background and takes neither focus nor children.
class TGraphicControl : public TCustomControl {
    Q_OBJECT

public:
    using TCustomControl::TCustomControl;

    bool IsWindowed() const override { return false; }

protected:
    void EraseBackground(TCanvas&) override {}
};
