#pragma once

#include "controls/buttons/UiBitBtn.h"
#include "platform/widgets/menus/Menu.h"

#include <QDeadlineTimer>

/// A bitmap button that drops a menu down when it is pressed, or on F4.
class TUiMenuButton : public TUiBitBtn {
    Q_OBJECT
    Q_PROPERTY(TPopupMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
    Q_PROPERTY(bool ShowArrow READ ShowArrow WRITE SetShowArrow)

public:
    explicit TUiMenuButton(QWidget* parent = nullptr);

    TPopupMenu* DropDownMenu() const { return m_dropDownMenu; }
    void SetDropDownMenu(TPopupMenu* menu) { m_dropDownMenu = menu; }
    bool ShowArrow() const { return m_showArrow; }
    void SetShowArrow(bool on);

    /// Returns when the menu has closed.
    void DropDown();
    void Click() override;

Q_SIGNALS:
    void OnDropDown(TPopupMenu* menu);

protected:
    TRect GetCaptionRect() const override;
    TRect GetGlyphRect() const override;
    void Paint(TCanvas& canvas) override;
    void MouseDown(const TMouse& mouse) override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    QPoint menuPosition() const;

    QPointer<TPopupMenu> m_dropDownMenu;
    bool m_showArrow = true;
    bool m_skipNextClick = false;
    /// Until then, a press is the one that closed the menu, and does not open it again.
    QDeadlineTimer m_reopenGuard{0};
};
