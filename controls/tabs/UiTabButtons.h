#pragma once

#include "controls/common/UiTypes.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/controls/CustomControl.h"

class TPopupMenu;
class TUiCustomTabControl;

void DrawTabButtonFace(TCanvas& canvas, const TRect& rect, const TUiCustomTabControl& tabs, bool down, bool hot,
                       TColor frameColor);

/// What the small controls in a tab row share: they act when the mouse is released over the place where it was pressed.
class TUiTabButton : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)

public:
    explicit TUiTabButton(TUiCustomTabControl& tabs);

    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);

protected:
    virtual void Act() = 0;
    virtual bool Takes(Qt::MouseButton) const { return true; }
    /// Whether the press still counts with the mouse at that point.
    virtual bool Holds(QPoint position) const { return ClientRect().contains(position); }
    void DrawFace(TCanvas& canvas, const TRect& rect, bool down) const;

    void MouseDown(const TMouse& mouse) override;
    void MouseMove(const TMouse& mouse) override;
    void MouseUp(const TMouse& mouse) override;
    void MouseEnter() override;
    void MouseLeave() override;

    TUiCustomTabControl& m_tabs;
    bool m_down = false;

private:
    TColor m_frameColor = clBtnShadow;
    bool m_pressed = false;
};

/// Two arrows that scroll the row, again and again while one is held.
class TUiTabScroller : public TUiTabButton {
    Q_OBJECT
    Q_PROPERTY(TOrientation Orientation READ Orientation WRITE SetOrientation)

public:
    explicit TUiTabScroller(TUiCustomTabControl& tabs);

    TOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TOrientation orientation);

Q_SIGNALS:
    void OnDownLeftClick();
    void OnUpRightClick();

private:
    bool isOnDownLeft(QPoint position) const;
    void Act() override;
    bool Holds(QPoint position) const override;
    void Paint(TCanvas& canvas) override;
    void MouseDown(const TMouse& mouse) override;
    void MouseUp(const TMouse& mouse) override;

    TOrientation m_orientation = orHorizontal;
    bool m_downLeftPressed = false;
    TTimer m_repeat;
};

/// Closes the active tab, from the end of the row.
class TUiTabControlCloseButton : public TUiTabButton {
    Q_OBJECT

public:
    using TUiTabButton::TUiTabButton;

Q_SIGNALS:
    void OnClose();

private:
    void Act() override { Q_EMIT OnClose(); }
    void Paint(TCanvas& canvas) override;
};

/// The same inside the active tab, where it has a face only while it is hot.
class TUiActiveTabCloseButton : public TUiTabControlCloseButton {
    Q_OBJECT

public:
    using TUiTabControlCloseButton::TUiTabControlCloseButton;

private:
    bool Takes(Qt::MouseButton button) const override { return button == Qt::LeftButton; }
    void Paint(TCanvas& canvas) override;
};

/// Drops a menu of all tabs, in the order of their captions.
class TUiTabMenuButton : public TUiTabButton {
    Q_OBJECT

public:
    explicit TUiTabMenuButton(TUiCustomTabControl& tabs);

    void DisplayMenu();

Q_SIGNALS:
    void OnDisplayMenu();

private:
    void fillMenu();
    void Act() override { DisplayMenu(); }
    void Paint(TCanvas& canvas) override;

    TPopupMenu* m_menu;
};
