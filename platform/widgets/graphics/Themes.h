#pragma once

#include "platform/widgets/graphics/Canvas.h"

/// Whether controls that can are drawn by the application's style. On at first; off gives the classic drawing.
bool ThemesEnabled();
/// Every control hears of the change.
void SetThemesEnabled(bool enabled);

enum class TThemePart {
    PushButton,
    ComboButton,
    Edit,
    EditFrame,
    GroupBox,
    StatusBar,
    StatusPane,
    StatusGripper,
    ProgressFrame,
    ProgressFrameVertical,
    ProgressChunk,
    ProgressChunkVertical,
};

enum class TThemeState { Normal, Hot, Pressed, Disabled, Defaulted };

void DrawThemed(TCanvas& canvas, TThemePart part, const TRect& rect, TThemeState state = TThemeState::Normal);
void DrawThemedCheckBox(TCanvas& canvas, const TRect& rect, Qt::CheckState check, TThemeState state);

enum class TThemeColor {
    EditBorder,
    GroupText,
    SpecialGroupText,
    GroupFill,
    BarGradient,
    SpecialGroupHead,
    GroupBoxText,
};

TColor ThemeColor(TThemeColor which);

/// The width of a vertical scroll bar, and so of a drop-down button.
inline constexpr int scrollBarWidth = 17;
