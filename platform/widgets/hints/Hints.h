#pragma once

#include "platform/widgets/hints/HintWindow.h"

#include <QTimer>

#include <memory>

/// What is known of a hint that is about to appear; the show-hint handler may change it.
struct THintInfo {
    QPointer<QWidget> HintControl;
    /// In the control's coordinates.
    QPoint CursorPos;
    /// On the screen.
    QPoint HintPos;
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
};

/// Shows the hint of the control on which the mouse rests. The application has one.
class THints {
public:
    using TWindowClass = std::function<std::unique_ptr<THintWindow>()>;

    THints();

    /// In milliseconds: until a hint appears, the same while another one is showing, and until it goes.
    int HintPause = 500;
    int HintShortPause = 0;
    int HintHidePause = 2500;
    TColor HintColor = clInfoBk;

    /// Makes the hint window, whenever `ShowHint` is switched on.
    TWindowClass HintWindowClass = [] { return std::make_unique<THintWindow>(); };
    std::function<void(QString& hint, bool& canShow, THintInfo& info)> OnShowHint;

    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    /// Null until the first hint, and while hints are off.
    THintWindow* Window() const { return m_window.get(); }
    void CancelHint();

    /// Follows the mouse and the keys; it sees every event of a widget.
    void watch(QWidget& receiver, const QEvent& event);

private:
    void pointerOver(QWidget& widget, QPoint screenPosition);
    void activate();

    bool m_showHint = true;
    QPointer<QWidget> m_control;
    QString m_lastHint;
    QPoint m_pointer;
    QTimer m_pause;
    QTimer m_hidePause;
    std::unique_ptr<THintWindow> m_window;
};
