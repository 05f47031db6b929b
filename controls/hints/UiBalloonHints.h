#pragma once

#include "controls/hints/BalloonShape.h"
#include "platform/widgets/graphics/Bitmap.h"
#include "platform/widgets/hints/Hints.h"

#include <QPointer>

#include <array>

/// Pictures that take the place of the drawn balloon; a missing one is mirrored from another.
class TUiBalloonBitmaps : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage LowerRight READ LowerRight WRITE SetLowerRight)
    Q_PROPERTY(QImage LowerLeft READ LowerLeft WRITE SetLowerLeft)
    Q_PROPERTY(QImage UpperLeft READ UpperLeft WRITE SetUpperLeft)
    Q_PROPERTY(QImage UpperRight READ UpperRight WRITE SetUpperRight)
    Q_PROPERTY(TColor TransparentColor READ TransparentColor WRITE SetTransparentColor)

public:
    explicit TUiBalloonBitmaps(QObject* owner)
        : QObject(owner)
    {
    }

    TBitmap LowerRight() const { return m_pictures[hcLowerRight]; }
    void SetLowerRight(const TBitmap& picture) { setPicture(hcLowerRight, picture); }
    TBitmap LowerLeft() const { return m_pictures[hcLowerLeft]; }
    void SetLowerLeft(const TBitmap& picture) { setPicture(hcLowerLeft, picture); }
    TBitmap UpperLeft() const { return m_pictures[hcUpperLeft]; }
    void SetUpperLeft(const TBitmap& picture) { setPicture(hcUpperLeft, picture); }
    TBitmap UpperRight() const { return m_pictures[hcUpperRight]; }
    void SetUpperRight(const TBitmap& picture) { setPicture(hcUpperRight, picture); }
    TColor TransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(TColor color) { m_transparentColor = color; }

    /// Null if there is no picture at all.
    TBitmap Facing(TUiHintCorner corner) const;

Q_SIGNALS:
    /// After a picture changed.
    void OnChange();

private:
    void setPicture(TUiHintCorner corner, const TBitmap& picture);

    std::array<TBitmap, 4> m_pictures;
    TColor m_transparentColor = clOlive;
};

class TUiCustomHintWindow;

/// While it exists, the application's hints appear in a `TUiCustomHintWindow`. That takes over these settings if the
/// component stands on a form that the application owns.
class TUiBalloonHints : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int HintPause READ HintPause WRITE SetHintPause)
    Q_PROPERTY(int HintShortPause READ HintShortPause WRITE SetHintShortPause)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TUiBalloonBitmaps* Bitmaps READ Bitmaps)
    Q_PROPERTY(int CaptionWidth READ CaptionWidth WRITE SetCaptionWidth)
    Q_PROPERTY(int CenterThreshold READ CenterThreshold WRITE SetCenterThreshold)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TUiHintCorner Corner READ Corner WRITE SetCorner)
    Q_PROPERTY(TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(TColor FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(bool ShowBalloon READ ShowBalloon WRITE SetShowBalloon)

public:
    explicit TUiBalloonHints(QObject* owner = nullptr);
    ~TUiBalloonHints() override;

    // Each writer gives its value to the bound window as well.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TUiBalloonBitmaps* Bitmaps() const { return m_bitmaps; }
    int CaptionWidth() const { return m_captionWidth; }
    void SetCaptionWidth(int width);
    /// A control no larger than this is pointed at in its centre.
    int CenterThreshold() const { return m_centerThreshold; }
    void SetCenterThreshold(int threshold);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TUiHintCorner Corner() const { return m_corner; }
    void SetCorner(TUiHintCorner corner);
    TFont Font() const { return m_font; }
    void SetFont(const TFont& font);
    TColor FrameColor() const { return m_frameColor; }
    void SetFrameColor(TColor color);
    bool ShowBalloon() const { return m_showBalloon; }
    void SetShowBalloon(bool on);

    /// The application's own, which stay as they are set when the component has gone.
    int HintPause() const;
    void SetHintPause(int milliseconds);
    int HintShortPause() const;
    void SetHintShortPause(int milliseconds);

    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    /// The bound window raises these two with a canvas in the hint's font, to measure with.
    void OnSetHintWinSize(THintWindow* sender, TCanvas& canvas, QSize& size, const QString& hint, TUiHintCorner corner);
    void OnSetHintRect(THintWindow* sender, TCanvas& canvas, TRect& rect, const QString& hint, TUiHintCorner corner);
    void OnShowHint(QString& hint, bool& canShow, THintInfo& info);

private:
    friend class TUiCustomHintWindow;

    /// Stores the value, and gives it to the bound window through the window's writer.
    template <typename Value, typename Writer>
    void store(Value& field, const Value& value, Writer writer);

    /// Set by the window when it binds to the component.
    QPointer<TUiCustomHintWindow> m_window;
    TAlignment m_alignment = taLeftJustify;
    TUiBalloonBitmaps* m_bitmaps = new TUiBalloonBitmaps(this);
    int m_captionWidth = 100;
    int m_centerThreshold = 0;
    TColor m_color = clInfoBk;
    TUiHintCorner m_corner = hcUpperRight;
    TFont m_font = {.Color = clInfoText};
    TColor m_frameColor = cl3DDkShadow;
    bool m_showBalloon = true;
    THints::TWindowClass m_previousClass;
    int m_designedPause;
    int m_designedShortPause;
};
