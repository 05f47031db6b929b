#pragma once

#include "controls/panels/UiCustomPanel.h"

#include <QEventLoop>

/// The look that a popup window and the panel it comes from share.
class TUiCustomPopup : public TUiCustomPanel {
    Q_OBJECT

public:
    void DefineProperties(TFiler& filer) override;

protected:
    explicit TUiCustomPopup(QWidget* parent);

    void AdjustClientRect(TRect& rect) const override;
    void Paint(TCanvas& canvas) override;
};

/// The borderless window that holds a panel's controls while they are popped up. Escape, a click outside and leaving
/// the program dismiss it.
class TUiPopup : public TUiCustomPopup {
    Q_OBJECT

public:
    /// Asks the window to end.
    static constexpr auto PopupCloseMessage = QEvent::Type(0x2423);

    explicit TUiPopup(TUiCustomPopup& panel);

    /// Shows the window and handles events until it has gone. True if it was accepted.
    bool Run(const TRect& screenBounds);
    void Accept();

private:
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    void customEvent(QEvent* event) override;
    void hideEvent(QHideEvent*) override { m_loop.exit(); }

    QEventLoop m_loop;
    bool m_dismissed = true;
};

/// Holds controls, hidden on a form, and shows them on request in a popup under another control. `Alignment` says which
/// edges of the two line up.
class TUiPopupPanel : public TUiCustomPopup {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TUiPopupPanel(QWidget* parent = nullptr);
    ~TUiPopupPanel() override { ClosePopup(); }

    /// Returns when the popup has closed: true if `ClosePopup` closed it.
    bool Popup(const TControl& control) { return PopupAt(control, -1, -1); }
    /// At an offset from the control's top left corner.
    bool PopupAt(const TControl& control, int x, int y);
    void ClosePopup();
    bool IsPoppedUp() const { return !m_popupWindow.isNull(); }

Q_SIGNALS:
    void OnPopup();
    void OnClose();

private:
    TRect placeFor(const TControl& control, int x, int y) const;

    QPointer<TUiPopup> m_popupWindow;
};
