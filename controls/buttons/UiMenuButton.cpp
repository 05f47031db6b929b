#include "controls/buttons/UiMenuButton.h"

#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"

namespace {

constexpr int arrowRoom = 14;

} // namespace

TUiMenuButton::TUiMenuButton(QWidget* parent)
    : TUiBitBtn(parent)
{
    SetDoubleClicks(false);
    SetWidth(110);
}

void TUiMenuButton::SetShowArrow(bool on)
{
    if (assign(m_showArrow, on))
        update();
}

// A menu that would pass the right edge of the work area ends where the button ends. Its own width counts, not an
// estimate from its captions, so that the two edges meet.
QPoint TUiMenuButton::menuPosition() const
{
    const int menuWidth = m_dropDownMenu->sizeHint().width();
    QPoint position = mapToGlobal(QPoint(UseRightToLeftAlignment() ? Width() : 0, Height()));
    const QScreen* monitor = MonitorAtPoint(position);
    if ((monitor ? WorkAreaOfMonitor(*monitor).Right : MonitorWorkAreaWidth(*this)) < position.x() + menuWidth)
        position.rx() -= menuWidth - Width();
    return position;
}

void TUiMenuButton::DropDown()
{
    if (!m_dropDownMenu)
        return;
    Q_EMIT OnDropDown(m_dropDownMenu);
    m_dropDownMenu->Popup(menuPosition(), this);
}

void TUiMenuButton::MouseDown(const TMouse& mouse)
{
    TUiBitBtn::MouseDown(mouse);
    // Without a menu to drop, it is a plain button, which clicks when it is released over it.
    if (!m_dropDownMenu || mouse.held != Qt::LeftButton || mouse.modifiers)
        return;
    const bool justClosed = !std::exchange(m_reopenGuard, QDeadlineTimer(0)).hasExpired();
    if (!justClosed) {
        DropDown();
        m_reopenGuard.setRemainingTime(100);
    }
    m_skipNextClick = true;
    // The menu has taken the release, so the pressed look ends here.
    TUiBitBtn::MouseUp(mouse);
}

void TUiMenuButton::Click()
{
    if (std::exchange(m_skipNextClick, false))
        return;
    if (!m_dropDownMenu || IsKeyClick())
        TUiBitBtn::Click();
    else
        MouseDown({Qt::LeftButton, {}, Qt::LeftButton});
}

void TUiMenuButton::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F4 && !modifiers.testFlag(Qt::AltModifier)) {
        DropDown();
        m_skipNextClick = true;
    }
    TUiBitBtn::KeyDown(key, modifiers);
}

TRect TUiMenuButton::GetCaptionRect() const
{
    return ShrinkSides(TUiBitBtn::GetCaptionRect(), m_showArrow ? arrowRoom : 0,
                       UseRightToLeftAlignment() ? sdLeft : sdRight);
}

TRect TUiMenuButton::GetGlyphRect() const
{
    if (!m_showArrow || Layout() == blGlyphLeft)
        return TUiBitBtn::GetGlyphRect();
    return TUiBitBtn::GetGlyphRect().moved(Layout() == blGlyphRight ? -arrowRoom : -arrowRoom / 2, 0);
}

void TUiMenuButton::Paint(TCanvas& canvas)
{
    TUiBitBtn::Paint(canvas);
    if (!m_showArrow)
        return;
    const QPoint tip((UseRightToLeftAlignment() ? 8 : Width() - 12) + ShowDown(), Height() / 2 + 2 + ShowDown());
    const TColor color = Enabled() ? clWindowText : clBtnShadow;
    canvas.Polygon(QPolygon({tip, tip + QPoint(-3, -3), tip + QPoint(3, -3)}), color, color);
}
