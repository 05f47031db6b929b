#include "controls/tabs/UiTabButtons.h"

#include "controls/drawing/UiGlyphs.h"
#include "controls/drawing/UiGradients.h"
#include "controls/lists/ItemSearch.h"
#include "controls/tabs/UiCustomTabControl.h"
#include "platform/widgets/menus/Menu.h"

#include <map>

void DrawTabButtonFace(TCanvas& canvas, const TRect& rect, const TUiCustomTabControl& tabs, bool down, bool hot,
                       TColor frameColor)
{
    const TColor light = tabs.TabColors().Unselected, dark = tabs.TabColors().Shadow;
    if (!tabs.UseGradients())
        canvas.FillRect(rect, light);
    else if (down)
        DrawGradientRect(canvas, rect.inflated(-1), gdHorizontalEnd, DarkenColor(dark, 30), DarkenColor(light, 30));
    else
        DrawGradientRect(canvas, rect.inflated(-1), gdHorizontalEnd, ShiftLuminance(light, hot ? 30 : 0),
                         ShiftLuminance(dark, hot ? 30 : 0));
    canvas.FrameRect(rect, frameColor);
}

TUiTabButton::TUiTabButton(TUiCustomTabControl& tabs)
    : TGraphicControl(&tabs)
    , m_tabs(tabs)
{
    SetSubComponent(true);
}

void TUiTabButton::SetFrameColor(TColor color)
{
    if (assign(m_frameColor, color))
        update();
}

void TUiTabScroller::SetOrientation(TOrientation orientation)
{
    if (assign(m_orientation, orientation))
        update();
}

void TUiTabButton::DrawFace(TCanvas& canvas, const TRect& rect, bool down) const
{
    DrawTabButtonFace(canvas, rect, m_tabs, down, underMouse(), LightenColor(m_frameColor, 30));
}

void TUiTabButton::MouseDown(const TMouse& mouse)
{
    TGraphicControl::MouseDown(mouse);
    m_pressed = m_down = Takes(mouse.button);
    update();
}

void TUiTabButton::MouseMove(const TMouse& mouse)
{
    TGraphicControl::MouseMove(mouse);
    if (m_pressed && assign(m_down, Holds(mouse.position)))
        update();
}

void TUiTabButton::MouseUp(const TMouse& mouse)
{
    TGraphicControl::MouseUp(mouse);
    m_pressed = false;
    update();
    if (std::exchange(m_down, false))
        Act();
}

void TUiTabButton::MouseEnter()
{
    TGraphicControl::MouseEnter();
    update();
}

void TUiTabButton::MouseLeave()
{
    TGraphicControl::MouseLeave();
    update();
}

TUiTabScroller::TUiTabScroller(TUiCustomTabControl& tabs)
    : TUiTabButton(tabs)
{
    m_repeat.SetEnabled(false);
    connect(&m_repeat, &TTimer::OnTimer, this, [this] {
        // Off during the step, so that one which raises is the last.
        m_repeat.SetEnabled(false);
        m_repeat.SetInterval(100);
        if (m_down)
            Act();
        m_repeat.SetEnabled(true);
    });
}

bool TUiTabScroller::isOnDownLeft(QPoint position) const
{
    return m_orientation == orHorizontal ? position.x() < Width() / 2 : position.y() > Height() / 2;
}

void TUiTabScroller::Act()
{
    if (m_downLeftPressed)
        Q_EMIT OnDownLeftClick();
    else
        Q_EMIT OnUpRightClick();
}

bool TUiTabScroller::Holds(QPoint position) const
{
    return TUiTabButton::Holds(position) && isOnDownLeft(position) == m_downLeftPressed;
}

void TUiTabScroller::MouseDown(const TMouse& mouse)
{
    TUiTabButton::MouseDown(mouse);
    m_downLeftPressed = isOnDownLeft(mouse.position);
    m_repeat.SetInterval(400);
    m_repeat.SetEnabled(true);
}

void TUiTabScroller::MouseUp(const TMouse& mouse)
{
    m_repeat.SetEnabled(false);
    TUiTabButton::MouseUp(mouse);
}

void TUiTabScroller::Paint(TCanvas& canvas)
{
    const bool horizontal = m_orientation == orHorizontal;
    const QSize half = horizontal ? QSize(Width() / 2 + 1, Height()) : QSize(Width(), Height() / 2 + 1);
    const TabLayout& layout = m_tabs.Layout();
    for (const bool downLeft : {true, false}) {
        const QSize offset = downLeft == horizontal ? QSize(0, 0) : size() - half;
        const TRect rect = TRect::fromSize(offset.width(), offset.height(), half.width(), half.height());
        const bool forward = downLeft != m_tabs.UpRightScrollsForward();
        const TArrowDirection arrows[2][2] = {{TArrowDirection::Up, TArrowDirection::Down},
                                              {TArrowDirection::Right, TArrowDirection::Left}};
        DrawFace(canvas, rect, m_down && downLeft == m_downLeftPressed);
        DrawScrollArrow(canvas, rect, false, arrows[horizontal][downLeft],
                        forward ? !layout.isFullyVisible(layout.lastVisible()) : layout.firstIndex() != 0,
                        m_tabs.TabColors().Unselected);
    }
}

void TUiTabControlCloseButton::Paint(TCanvas& canvas)
{
    DrawFace(canvas, ClientRect(), m_down);
    DrawCloseGlyph(canvas, ClientRect(), false, true);
}

void TUiActiveTabCloseButton::Paint(TCanvas& canvas)
{
    if (underMouse())
        DrawTabButtonFace(canvas, ClientRect(), m_tabs, m_down, true, FrameColor());
    DrawCrossGlyph(canvas, ClientRect(), underMouse() ? m_tabs.TabColors().HighlightBar : FrameColor());
}

TUiTabMenuButton::TUiTabMenuButton(TUiCustomTabControl& tabs)
    : TUiTabButton(tabs)
    , m_menu(new TPopupMenu(this))
{
}

void TUiTabMenuButton::Paint(TCanvas& canvas)
{
    constexpr TArrowDirection bySide[] = {TArrowDirection::Down, TArrowDirection::Right, TArrowDirection::Up,
                                          TArrowDirection::Left};
    DrawFace(canvas, ClientRect(), m_down);
    DrawScrollArrow(canvas, ClientRect(), false, bySide[m_tabs.TabOrientation()], true, m_tabs.TabColors().Unselected);
}

void TUiTabMenuButton::fillMenu()
{
    m_menu->Clear();
    m_menu->SetImages(m_tabs.Images());
    std::map<QString, int, decltype(&sortsBefore)> byCaption(&sortsBefore);
    for (int index = 0; index < m_tabs.TabData().size(); ++index) {
        if (m_tabs.TabData()[index].Visible)
            byCaption.emplace(m_tabs.TabData()[index].Caption, index);
    }
    for (const auto& [caption, index] : byCaption) {
        const TUiTabData& tab = m_tabs.TabData()[index];
        auto* item = new TMenuItem(m_menu);
        item->SetCaption(caption);
        item->setEnabled(tab.Enabled);
        item->SetChecked(index == m_tabs.TabIndex());
        item->SetImageIndex(tab.ShownImage());
        if (m_tabs.Images())
            item->setIcon(QPixmap::fromImage(m_tabs.Images()->Image(tab.ShownImage())));
        connect(item, &TMenuItem::OnClick, this, [this, index = index] { m_tabs.SetTabIndex(index); });
        m_menu->SetOwnerDraw(bool(item->OnAdvancedDrawItem));
    }
}

void TUiTabMenuButton::DisplayMenu()
{
    Q_EMIT OnDisplayMenu();
    fillMenu();
    const TUiTabOrientation side = m_tabs.TabOrientation();
    const bool atRowEnd = (side == toTop || side == toBottom) && m_tabs.TabSequence() == tsStandard;
    const int anchor = atRowEnd || side == toLeft ? Width() : 0;
    const int left = atRowEnd || side == toRight ? anchor - m_menu->sizeHint().width() : anchor;
    m_menu->Popup(mapToGlobal(QPoint(left, side == toTop ? Height() : 0)), this);
}
