#pragma once

#include "platform/widgets/controls/CustomControl.h"
#include "platform/widgets/forms/ModalResult.h"

#include <QMenuBar>

class QEventLoop;

inline namespace FormTypes {
Q_NAMESPACE

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)
Q_FLAG_NS(TBorderIcons)

enum TPosition { poDesigned, poScreenCenter, poOwnerFormCenter };
Q_ENUM_NS(TPosition)

} // namespace FormTypes

/// A window. Its size leaves out the window manager's frame, and its client area also leaves out the menu bar.
class TForm : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(QMenuBar* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool IsSizeable() const { return m_borderStyle == bsSizeable || m_borderStyle == bsSizeToolWin; }
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }

    QMenuBar* Menu() const { return m_menu; }
    /// The client area keeps its size.
    void SetMenu(QMenuBar* menu);

    int ClientWidth() const { return Width(); }
    void SetClientWidth(int width) { SetWidth(width); }
    int ClientHeight() const { return Height() - m_topMargin; }
    void SetClientHeight(int height) { SetHeight(height + m_topMargin); }

    /// The widget that has the focus whenever the form is active; null if there is none.
    QWidget* ActiveControl() const { return window()->focusWidget(); }
    /// Takes the focus away from the control, or from one inside it.
    void DefocusControl(const TControl& control);
    /// Lets every control hear of the focus again, as when it has moved.
    void AnnounceFocus() { broadcastFocus(ActiveControl()); }

    void Show();
    /// Shows the form, also one that is open already, and handles events until `ModalResult` is set.
    TModalResult ShowModal();
    bool IsModal() const { return m_modalLoop != nullptr; }
    TModalResult ModalResult() const { return m_modalResult; }
    /// Any result but `mrNone` closes a modal form, unless the running handler takes it back.
    void SetModalResult(TModalResult result);
    /// Cancels a modal form and hides any other, if `OnCloseQuery` allows. The main form ends the program.
    void Close();

    /// Makes a docked form a window again.
    void Float(const TRect& screenBounds);

    QWidget* ClientWidget() const override { return m_client; }
    TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }
    QObjectList GetChildren() const override;
    void DefineProperties(TFiler& filer) override;
    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override { setVisible(visible); }

    void setVisible(bool visible) override;

Q_SIGNALS:
    /// Raised before the window appears; a handler that closes the form keeps it from appearing.
    void OnShow();
    void OnCloseQuery(bool& canClose);
    void OnClose();

protected:
    /// Whether the form has a task-bar button of its own, in place of staying above the window that opened it.
    void SetAppWindow(bool appWindow) { m_appWindow = appWindow; }

    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    void TextChanged() override;
    void Loaded() override;
    void AlignControls(TRect rect) override;

    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool mayClose();
    void updateWindowFlags();
    void updateSizeLimits();
    void prepareToAppear();

    QWidget* m_client;
    QPointer<QMenuBar> m_menu;
    int m_topMargin = 0;
    TBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_position = poDesigned;
    bool m_appWindow = false;
    bool m_appearing = false;
    TModalResult m_modalResult = mrNone;
    QEventLoop* m_modalLoop = nullptr;
};
