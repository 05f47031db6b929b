#pragma once

#include "controls/common/UiFrameController.h"
#include "platform/widgets/controls/Control.h"

class TCanvas;

/// The framing set that edits, lists and the grid share: a background for each state, and the frame in the control's
/// two outermost pixels. `TUiFramed` joins it to a widget class, and `PUBLISH_FRAMING` publishes it.
class TUiFraming {
public:
    TColor DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(TColor color);
    TColor FocusColor() const { return m_focusColor; }
    void SetFocusColor(TColor color);
    TColor ReadOnlyColor() const { return m_readOnlyColor; }
    void SetReadOnlyColor(TColor color);
    bool ReadOnlyColorOnFocus() const { return m_readOnlyColorOnFocus; }
    void SetReadOnlyColorOnFocus(bool on);
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);
    TColor FrameHotColor() const { return m_frameHotColor; }
    void SetFrameHotColor(TColor color);
    bool FrameHotTrack() const { return m_frameHotTrack; }
    void SetFrameHotTrack(bool on);
    TFrameStyle FrameHotStyle() const { return m_frameHotStyle; }
    void SetFrameHotStyle(TFrameStyle style);
    TSides FrameSides() const { return m_frameSides; }
    void SetFrameSides(TSides sides);
    TFrameStyle FrameStyle() const { return m_frameStyle; }
    void SetFrameStyle(TFrameStyle style);
    bool FrameVisible() const { return m_frameVisible; }
    void SetFrameVisible(bool on);
    TFramingPreference FramingPreference() const { return m_framingPreference; }
    void SetFramingPreference(TFramingPreference preference);

    /// Whether the theme's border takes the place of the control's own frame.
    bool UseThemes() const;

protected:
    explicit TUiFraming(TControl& control)
        : m_control(control)
    {
    }
    virtual ~TUiFraming() = default;

    virtual bool IsReadOnly() const { return false; }
    virtual void FrameVisibleChanged();
    virtual void RepaintFrame();
    /// Gives the control the colour of its present state.
    void UpdateColors();
    /// Takes note that the mouse or the focus has come or gone.
    void UpdateFrame(bool viaMouse, bool active);

    bool HasCustomFrame() const { return m_frameVisible && !UseThemes(); }
    bool IsHot() const { return m_entered || m_hovered; }
    TFrameStyle CurrentFrameStyle() const { return m_frameHotTrack && IsHot() ? m_frameHotStyle : m_frameStyle; }
    TColor CurrentFrameColor() const { return m_frameHotTrack && IsHot() ? m_frameHotColor : m_frameColor; }
    /// The control's own frame, or else the theme's or the classic border.
    void DrawFrame(TCanvas& canvas, QSize size) const;

    /// A colour that did not come from `UpdateColors` is the new plain one.
    void NoteColor();
    void DefineFramingProperties(TFiler& filer);

private:
    TControl& m_control;
    TColor m_disabledColor = clBtnFace;
    TColor m_focusColor = clWindow;
    TColor m_readOnlyColor = clInfoBk;
    bool m_readOnlyColorOnFocus = false;
    TColor m_frameColor = clBtnShadow;
    TColor m_frameHotColor = clBtnShadow;
    bool m_frameHotTrack = false;
    TFrameStyle m_frameHotStyle = fsFlatBold;
    TSides m_frameSides = allSides;
    TFrameStyle m_frameStyle = fsFlat;
    bool m_frameVisible = false;
    TFramingPreference m_framingPreference = fpXPThemes;
    TColor m_plainColor = clWindow;
    bool m_settingStateColor = false;
    bool m_entered = false;
    bool m_hovered = false;
};
