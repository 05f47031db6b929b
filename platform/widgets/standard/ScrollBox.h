#pragma once

#include "platform/widgets/controls/ControlOn.h"

#include <QScrollArea>

/// A container that shows scroll bars when its children reach beyond it.
class TScrollBox : public TControlOn<QScrollArea> {
    Q_OBJECT
    PUBLISH_CONTROL
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    explicit TScrollBox(QWidget* parent = nullptr);

    TBorderStyle BorderStyle() const { return frameShape() == NoFrame ? bsNone : bsSingle; }
    void SetBorderStyle(TBorderStyle style) { setFrameShape(style == bsNone ? NoFrame : StyledPanel); }

    QWidget* ClientWidget() const override { return widget(); }
    TRect ClientRect() const override;
    QObjectList GetChildren() const override { return storedChildrenOf(*widget()); }

protected:
    void AlignControls(TRect rect) override;
    void UpdatePalette() override;
    void FocusChanged(QWidget* focused) override;
};
