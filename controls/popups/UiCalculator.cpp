#include "controls/popups/UiCalculator.h"

#include "controls/common/UiSchemes.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"
#include "platform/system/NumberText.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/graphics/ClassicParts.h"
#include "platform/widgets/graphics/Themes.h"

TUiCalculator::TUiCalculator(QWidget* parent)
    : TUiCustomPanel(parent)
{
    SetDoubleClicks(false);
    SetColor(clWindow);
    SetFlatColorAdjustment(0);
    SetBorderOuter(fsLowered);
    SetTabStop(true);
    SetAutoSize(true);
}

void TUiCalculator::SetBoldButtons(bool on)
{
    if (assign(m_boldButtons, on))
        update();
}

void TUiCalculator::SetCalculatorColors(TUiCalculatorColors colors)
{
    if (assign(m_calculatorColors, colors))
        update();
}

void TUiCalculator::SetThemeAware(bool on)
{
    if (assign(m_themeAware, on))
        update();
}

void TUiCalculator::SetPopupMode(bool on)
{
    if (assign(m_popupMode, on))
        update();
}

void TUiCalculator::SetResult(long double value)
{
    m_calculation.setResult(value);
    update();
}

void TUiCalculator::DefineProperties(TFiler& filer)
{
    TUiCustomPanel::DefineProperties(filer);
    filer.declareDefault("BorderOuter", fsStatus);
}

bool TUiCalculator::isThemed() const
{
    return m_themeAware && ThemesEnabled();
}

int TUiCalculator::naturalSide() const
{
    return 5 * TextHeight(Font()) + 84;
}

bool TUiCalculator::CanAutoSize(QSize& size) const
{
    size = {naturalSide(), naturalSide()};
    return true;
}

void TUiCalculator::ConstrainedResize(TSizeConstraints& limits) const
{
    limits.MinWidth = std::max(limits.MinWidth, naturalSide());
    limits.MinHeight = std::max(limits.MinHeight, naturalSide());
}

void TUiCalculator::AdjustClientRect(TRect& rect) const
{
    TUiCustomPanel::AdjustClientRect(rect);
    rect = AdjustForBorders(rect, false);
}

TRect TUiCalculator::AreaRect(int area) const
{
    // Column, row, and how many of each it spans.
    static constexpr QRect cells[] = {{0, 4, 2, 1}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {0, 2, 1, 1},
                                      {1, 2, 1, 1}, {2, 2, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1},
                                      {2, 4, 1, 1}, {3, 4, 1, 1}, {3, 3, 1, 1}, {3, 2, 1, 1}, {3, 1, 1, 1},
                                      {4, 1, 1, 2}, {4, 3, 1, 2}, {4, 0, 1, 1}, {0, 0, 4, 1}};
    if (area == Set && !m_popupMode)
        return {};
    TRect room = ClientRect();
    AdjustClientRect(room);
    const int pitch = (room.width() - 24) / 5 + 1 + 4;
    const QRect cell = cells[area].adjusted(0, 0, area == Display && !m_popupMode, 0);
    return TRect::fromSize(4 + cell.x() * pitch, 4 + cell.y() * pitch, cell.width() * pitch - 4,
                           cell.height() * pitch - 4);
}

int TUiCalculator::areaAt(QPoint position) const
{
    int area = 0;
    while (area < Display && !AreaRect(area).contains(position))
        ++area;
    return area;
}

void TUiCalculator::press(int area)
{
    update();
    if (area < Point) {
        m_calculation.digit(area);
    } else if (area == Point) {
        m_calculation.decimalPoint();
    } else if (area <= Divide) {
        m_calculation.operation(Calculation::Operation(area - Point));
    } else if (area == Clear) {
        m_calculation.clear();
    } else if (area == Equals && !m_calculation.failed()) {
        m_calculation.equals();
        Q_EMIT OnChange();
    } else if (area == Set) {
        m_calculation.settle();
        Q_EMIT OnSetBtnClick();
    }
}

void TUiCalculator::MouseDown(const TMouse& mouse)
{
    TUiCustomPanel::MouseDown(mouse);
    if (!Designing() && !m_popupMode)
        SetFocus();
    if (mouse.button == Qt::LeftButton)
        m_downArea = m_hotArea = areaAt(mouse.position);
    update();
}

void TUiCalculator::MouseMove(const TMouse& mouse)
{
    TUiCustomPanel::MouseMove(mouse);
    if (assign(m_hotArea, areaAt(mouse.position)) && m_downArea != Display)
        update();
}

void TUiCalculator::MouseUp(const TMouse& mouse)
{
    if (mouse.button == Qt::LeftButton && assign(m_downArea, int(Display)))
        update();
    TUiCustomPanel::MouseUp(mouse);
}

void TUiCalculator::Click()
{
    if (m_downArea != m_hotArea || m_downArea == Display)
        return;
    press(m_downArea);
    TUiCustomPanel::Click();
}

bool TUiCalculator::WantsKey(const QKeyEvent& event) const
{
    return isArrowKey(event.key());
}

// Qt names a key by the character that it types, Shift considered.
void TUiCalculator::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    TUiCustomPanel::KeyDown(key, modifiers);
    const QString keys = "0123456789" + QString(decimalSeparator()) + "+-*/C=";
    if (isEnterKey(key))
        press(m_popupMode ? Set : Equals);
    else if (const qsizetype area = key < 0x100 ? keys.indexOf(QChar(key)) : -1; area >= 0)
        press(int(area));
}

void TUiCalculator::Paint(TCanvas& canvas)
{
    const TColor frame = isThemed() ? ThemeElementColor(int(TThemeColor::EditBorder)) : FlatColor();
    if (isThemed())
        DrawBoxOutline(canvas, ClientRect(), frame);
    else
        TUiCustomPanel::Paint(canvas);

    canvas.Font = Font();
    if (m_boldButtons)
        canvas.Font.Style |= fsBold;
    for (int area = 0; area < (m_popupMode ? Display : Set); ++area)
        DrawKey(canvas, AreaRect(area), area);
    DrawDisplay(canvas, AreaRect(Display), frame);
}

void TUiCalculator::DrawKey(TCanvas& canvas, TRect rect, int area) const
{
    const TUiCalculatorColors& colors = m_calculatorColors;
    const std::pair<TColor, TColor> groups[] = {{colors.NumberBtns, colors.NumberFont},
                                                {colors.OperatorBtns, colors.OperatorFont},
                                                {colors.CommandBtns, colors.CommandFont}};
    const auto [face, text] = groups[(area > Point) + (area > Divide)];
    const bool down = area == m_downArea && area == m_hotArea;
    const bool flat =
        !down && (BorderOuter() == fsFlat || BorderOuter() == fsFlatBold || BorderOuter() == fsFlatRounded);

    if (isThemed()) {
        DrawThemed(canvas, TThemePart::PushButton, rect.inflated(1), down ? TThemeState::Pressed : TThemeState::Normal);
    } else {
        if (face != clBtnFace)
            rect = flat ? DrawTintedBorder(canvas, rect, face, fsFlat) : DrawTintedButtonEdge(canvas, rect, face, down);
        else
            rect = down ? DrawButtonEdge(canvas, rect, true) : DrawStyledBorder(canvas, rect, flat ? fsFlat : fsRaised);
        canvas.FillRect(rect, face);
        rect = rect.moved(2 * down, 2 * down);
    }

    canvas.Font.Color = text;
    if (area == Set)
        DrawTriangle(canvas, rect.center() - QPoint(0, 2), TArrowDirection::Up, 4, text);
    else
        DrawTextCentered(canvas, QString("0123456789.+-*÷C=").at(area), rect);
}

void TUiCalculator::DrawDisplay(TCanvas& canvas, const TRect& rect, TColor frame) const
{
    const TRect inside = DrawBoxOutline(canvas, rect, frame);
    const QString text = m_calculation.display();
    const QSize size = TextExtent(canvas.Font, text);
    canvas.FillRect(inside, m_calculatorColors.Display);
    canvas.Font.Color = m_calculatorColors.DisplayFont;
    canvas.TextRect(inside, {inside.Right - 2 - size.width(), inside.Top + (inside.height() - size.height()) / 2},
                    text);
    if (Focused() && !m_popupMode)
        DrawBoxOutline(canvas, inside, LightenColor(frame, 40));
}
