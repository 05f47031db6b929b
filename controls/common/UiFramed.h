#pragma once

#include "controls/common/UiFraming.h"
#include "platform/widgets/controls/ControlOn.h"
#include "platform/widgets/graphics/Canvas.h"

/// A Qt editing widget as a control with the library's framing.
template <typename QtWidget>
class TUiFramed : public TControlOn<QtWidget>, public TUiFraming {
    using Control = TControlOn<QtWidget>;

public:
    void DefineProperties(TFiler& filer) override
    {
        Control::DefineProperties(filer);
        DefineFramingProperties(filer);
    }

protected:
    explicit TUiFramed(QWidget* parent)
        : Control(parent)
        , TUiFraming(static_cast<TControl&>(*this))
    {
    }

    void Loaded() override { UpdateFrame(false, false); }
    void EnabledChanged() override { UpdateColors(); }

    void ColorChanged() override
    {
        NoteColor();
        this->update();
    }

    void DoEnter() override
    {
        UpdateFrame(false, true);
        Control::DoEnter();
    }

    void DoExit() override
    {
        Control::DoExit();
        UpdateFrame(false, false);
    }

    void MouseEnter() override
    {
        Control::MouseEnter();
        UpdateFrame(true, true);
    }

    void MouseLeave() override
    {
        Control::MouseLeave();
        UpdateFrame(true, false);
    }
};

/// The same for a widget that scrolls, whose own frame becomes the library's.
template <typename QtWidget>
class TUiFramedView : public TUiFramed<QtWidget> {
public:
    TBorderStyle BorderStyle() const { return this->frameWidth() == 0 ? bsNone : bsSingle; }
    void SetBorderStyle(TBorderStyle style) { this->setLineWidth(style == bsNone ? 0 : 2); }

    TRect ClientRect() const override { return TRect::from(this->viewport()->rect()); }

protected:
    explicit TUiFramedView(QWidget* parent)
        : TUiFramed<QtWidget>(parent)
    {
        this->setFrameStyle(int(QtWidget::Box) | QtWidget::Plain);
        SetBorderStyle(bsSingle);
    }

    virtual void PaintFrame(TCanvas& canvas) { this->DrawFrame(canvas, this->size()); }

    /// A bar that is asked for shows always, or only when there is something to scroll.
    void UseScrollBars(TScrollStyle bars, Qt::ScrollBarPolicy wanted)
    {
        this->setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? wanted : Qt::ScrollBarAlwaysOff);
        this->setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? wanted : Qt::ScrollBarAlwaysOff);
    }

    // The content is the viewport's to paint; this is the rim around it.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Paint || BorderStyle() == bsNone)
            return TUiFramed<QtWidget>::event(event);
        TCanvas canvas(this);
        PaintFrame(canvas);
        return true;
    }
};

// clang-format off

/// Publishes the control and its framing in a class made with one of the two. It goes after Q_OBJECT.
#define PUBLISH_FRAMING \
    PUBLISH_CONTROL \
    PUBLISH_FRAME_LINK \
    Q_PROPERTY(TColor DisabledColor READ DisabledColor WRITE SetDisabledColor) \
    Q_PROPERTY(TColor FocusColor READ FocusColor WRITE SetFocusColor) \
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor) \
    Q_PROPERTY(TColor FrameHotColor READ FrameHotColor WRITE SetFrameHotColor) \
    Q_PROPERTY(TFrameStyle FrameHotStyle READ FrameHotStyle WRITE SetFrameHotStyle) \
    Q_PROPERTY(bool FrameHotTrack READ FrameHotTrack WRITE SetFrameHotTrack) \
    Q_PROPERTY(TSides FrameSides READ FrameSides WRITE SetFrameSides) \
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle) \
    Q_PROPERTY(bool FrameVisible READ FrameVisible WRITE SetFrameVisible) \
    Q_PROPERTY(TFramingPreference FramingPreference READ FramingPreference WRITE SetFramingPreference)

/// What a framed control with a read-only mode publishes besides.
#define PUBLISH_READ_ONLY \
    Q_PROPERTY(bool ReadOnly READ IsReadOnly WRITE SetReadOnly) \
    Q_PROPERTY(TColor ReadOnlyColor READ ReadOnlyColor WRITE SetReadOnlyColor) \
    Q_PROPERTY(bool ReadOnlyColorOnFocus READ ReadOnlyColorOnFocus WRITE SetReadOnlyColorOnFocus)

// clang-format on
