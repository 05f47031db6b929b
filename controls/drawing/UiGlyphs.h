#pragma once

#include "controls/common/UiColors.h"
#include "platform/widgets/graphics/ClassicParts.h"

/// `face` is the colour that a classic arrow must stand out against.
void DrawComboArrow(TCanvas& canvas, const TRect& bounds, bool themed, bool enabled, TColor face);
void DrawScrollArrow(TCanvas& canvas, const TRect& bounds, bool themed, TArrowDirection direction, bool enabled,
                     TColor face);
void DrawCrossGlyph(TCanvas& canvas, const TRect& bounds, TColor color);
void DrawCloseGlyph(TCanvas& canvas, const TRect& bounds, bool themed, bool enabled);

/// A gradient ring two pixels wide; nothing on a screen without full colour.
void DrawHotRing(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TGradientColors colors);

enum class TCheckDrawState { Normal, Down, Hot, Disabled };

struct TCheckGlyphLook {
    Qt::CheckState state = Qt::Unchecked;
    TCheckDrawState drawState = TCheckDrawState::Normal;
    bool focused = false;
    TUiButtonHotTrackStyle hotTrackStyle = htsInterior;
    TColor frameColor = clBtnShadow;
    TColor tickColor = clHighlight;
    TColor fillColor = clWindow;
    TColor focusColor = clWindow;
    TColor disabledColor = clBtnFace;
    TGradientColors hotColors = {clWhite, clHighlight};
    bool readOnly = false;
    bool readOnlyColorOnFocus = false;
    TColor readOnlyColor = clInfoBk;
};
void DrawCheckGlyph(TCanvas& canvas, const TRect& bounds, const TCheckGlyphLook& look);
