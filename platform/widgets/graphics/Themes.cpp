#include "platform/widgets/graphics/Themes.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace {

bool themesOn = true;

template <typename Option>
Option optionFor(const TRect& rect, TThemeState state)
{
    Option option;
    option.rect = rect.toQRect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Active;
    option.state.setFlag(QStyle::State_Enabled, state != TThemeState::Disabled);
    option.state.setFlag(QStyle::State_MouseOver, state == TThemeState::Hot);
    option.state |= state == TThemeState::Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (state == TThemeState::Disabled)
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    return option;
}

void drawPrimitive(TCanvas& canvas, QStyle::PrimitiveElement element, const QStyleOption& option)
{
    canvas.Painter().save();
    QApplication::style()->drawPrimitive(element, &option, &canvas.Painter());
    canvas.Painter().restore();
}

void drawControl(TCanvas& canvas, QStyle::ControlElement element, const QStyleOption& option)
{
    const TCanvas::Clip inside(canvas, TRect::from(option.rect));
    QApplication::style()->drawControl(element, &option, &canvas.Painter());
}

void drawButton(TCanvas& canvas, const TRect& rect, TThemeState state)
{
    auto option = optionFor<QStyleOptionButton>(rect, state);
    option.features.setFlag(QStyleOptionButton::DefaultButton, state == TThemeState::Defaulted);
    drawPrimitive(canvas, QStyle::PE_PanelButtonCommand, option);
}

void drawProgress(TCanvas& canvas, QStyle::ControlElement element, const TRect& rect, bool horizontal)
{
    auto option = optionFor<QStyleOptionProgressBar>(rect, TThemeState::Normal);
    option.state.setFlag(QStyle::State_Horizontal, horizontal);
    option.progress = option.maximum = 100;
    drawControl(canvas, element, option);
}

} // namespace

bool ThemesEnabled()
{
    return themesOn;
}

void SetThemesEnabled(bool enabled)
{
    if (std::exchange(themesOn, enabled) == enabled)
        return;
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(widget, &change);
    }
}

void DrawThemed(TCanvas& canvas, TThemePart part, const TRect& rect, TThemeState state)
{
    if (rect.isEmpty())
        return;
    switch (part) {
    case TThemePart::PushButton:
        return drawButton(canvas, rect, state);
    case TThemePart::ComboButton: {
        drawButton(canvas, rect, state);
        const TRect arrow = TRect::fromSize(rect.center().x() - 6, rect.center().y() - 6, 12, 12);
        return drawPrimitive(canvas, QStyle::PE_IndicatorArrowDown, optionFor<QStyleOption>(arrow, state));
    }
    case TThemePart::Edit: {
        auto option = optionFor<QStyleOptionFrame>(rect, state);
        option.lineWidth = 1;
        return drawPrimitive(canvas, QStyle::PE_PanelLineEdit, option);
    }
    case TThemePart::EditFrame: {
        auto option = optionFor<QStyleOptionFrame>(rect, state);
        option.state.setFlag(QStyle::State_HasFocus, state == TThemeState::Defaulted);
        return drawPrimitive(canvas, QStyle::PE_FrameLineEdit, option);
    }
    case TThemePart::GroupBox:
        // The style's own group frame is a shaded panel below the title, which a caption cannot interrupt.
        return drawPrimitive(canvas, QStyle::PE_FrameLineEdit, optionFor<QStyleOptionFrame>(rect, state));
    case TThemePart::StatusBar:
        canvas.FillRect(rect, clBtnFace);
        canvas.Line(rect.topLeft(), {rect.Right, rect.Top}, ThemeColor(TThemeColor::EditBorder));
        return drawPrimitive(canvas, QStyle::PE_PanelStatusBar, optionFor<QStyleOption>(rect, state));
    case TThemePart::StatusPane:
        canvas.Line({rect.Right - 1, rect.Top + 3}, {rect.Right - 1, rect.Bottom - 2}, cl3DLight);
        return drawPrimitive(canvas, QStyle::PE_FrameStatusBarItem, optionFor<QStyleOption>(rect, state));
    case TThemePart::StatusGripper: {
        const TRect corner{rect.Right - 14, rect.Bottom - 14, rect.Right, rect.Bottom};
        return drawControl(canvas, QStyle::CE_SizeGrip, optionFor<QStyleOptionSizeGrip>(corner, state));
    }
    case TThemePart::ProgressFrame:
    case TThemePart::ProgressFrameVertical:
        return drawProgress(canvas, QStyle::CE_ProgressBarGroove, rect, part == TThemePart::ProgressFrame);
    case TThemePart::ProgressChunk:
    case TThemePart::ProgressChunkVertical:
        return drawProgress(canvas, QStyle::CE_ProgressBarContents, rect, part == TThemePart::ProgressChunk);
    }
}

void DrawThemedCheckBox(TCanvas& canvas, const TRect& rect, Qt::CheckState check, TThemeState state)
{
    constexpr QStyle::StateFlag byCheck[] = {QStyle::State_Off, QStyle::State_NoChange, QStyle::State_On};
    auto option = optionFor<QStyleOptionButton>(rect, state);
    option.state |= byCheck[check];
    drawPrimitive(canvas, QStyle::PE_IndicatorCheckBox, option);
}

TColor ThemeColor(TThemeColor which)
{
    constexpr QPalette::ColorRole roles[] = {QPalette::Mid,           QPalette::Link,     QPalette::Link,
                                             QPalette::AlternateBase, QPalette::Midlight, QPalette::Highlight,
                                             QPalette::WindowText};
    return fromQColor(QApplication::palette().color(QPalette::Active, roles[int(which)]));
}
