#pragma once

#include "controls/panels/UiCustomPanel.h"

/// The panel at the bottom of a window that holds status panes, with a grip by which the window is resized.
class TUiStatusBar : public TUiCustomPanel {
    Q_OBJECT
    Q_PROPERTY(bool AutoStyle READ AutoStyle WRITE SetAutoStyle)
    Q_PROPERTY(bool ShowSizeGrip READ ShowSizeGrip WRITE SetShowSizeGrip)
    Q_PROPERTY(bool SimpleStatus READ SimpleStatus WRITE SetSimpleStatus)
    Q_PROPERTY(QString SimpleCaption READ SimpleCaption WRITE SetSimpleCaption)
    Q_PROPERTY(TFrameStyle SimpleFrameStyle READ SimpleFrameStyle WRITE SetSimpleFrameStyle)
    Q_PROPERTY(bool AutoScalePanes READ AutoScalePanes WRITE SetAutoScalePanes)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)

public:
    explicit TUiStatusBar(QWidget* parent = nullptr);

    /// Gives the bar the standard borders and height once it is loaded; a change of its borders switches this off.
    bool AutoStyle() const { return m_autoStyle; }
    void SetAutoStyle(bool on) { m_autoStyle = on; }
    bool ShowSizeGrip() const { return m_showSizeGrip; }
    void SetShowSizeGrip(bool on);
    /// Hides the panes and shows `SimpleCaption`.
    bool SimpleStatus() const { return m_simpleStatus; }
    void SetSimpleStatus(bool on);
    QString SimpleCaption() const { return m_simpleCaption; }
    void SetSimpleCaption(const QString& caption);
    TFrameStyle SimpleFrameStyle() const { return m_simpleFrameStyle; }
    void SetSimpleFrameStyle(TFrameStyle style);
    bool AutoScalePanes() const { return m_autoScalePanes; }
    void SetAutoScalePanes(bool on) { m_autoScalePanes = on; }
    /// Keeps aligned panes where they are while the bar is being designed.
    bool Locked() const { return m_locked; }
    void SetLocked(bool on) { m_locked = on; }

    void SetBorderInner(TFrameStyleEx style) override;
    void SetBorderOuter(TFrameStyleEx style) override;
    void SetBorderSides(TSides sides) override;
    void ApplyAutoStyle();

    /// Whether the grip shows: that takes a form which can be resized now.
    bool HasSizeGrip() const;
    /// Lets the grip act on a mouse event of the bar or of a pane above it. True if it took the event.
    bool HandleSizeGrip(QWidget& under, const QEvent& event);

    TRect ClientRect() const override;
    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    /// Panes scale from the width at which they were first seen.
    void showEvent(QShowEvent*) override { m_lastWidth = Width(); }
    void Resize() override;
    void AlignControls(TRect rect) override;
    void ThemeChanged() override;
    void Paint(TCanvas& canvas) override;
    TGradientColors GetGradientColors() const override;

    bool event(QEvent* event) override { return HandleSizeGrip(*this, *event) || TUiCustomPanel::event(event); }

private:
    void DrawSimpleFrame(TCanvas& canvas, const TRect& rect) const;
    void drawSizeGrip(TCanvas& canvas, const TRect& rect) const;

    bool m_autoStyle = true;
    bool m_showSizeGrip = true;
    bool m_simpleStatus = false;
    QString m_simpleCaption;
    TFrameStyle m_simpleFrameStyle = fsFlat;
    bool m_autoScalePanes = false;
    bool m_locked = false;
    int m_lastWidth = 0;
};
