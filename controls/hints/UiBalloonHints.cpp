#include "controls/hints/UiBalloonHints.h"

#include "controls/common/UiOldPropReader.h"
#include "controls/hints/UiCustomHintWindow.h"
#include "platform/widgets/forms/Application.h"

namespace {

void installWindowClass(THints::TWindowClass windowClass)
{
    THints& hints = Application().Hints();
    const bool shown = hints.ShowHint();
    hints.SetShowHint(false);
    hints.HintWindowClass = std::move(windowClass);
    hints.SetShowHint(shown);
}

} // namespace

void TUiBalloonBitmaps::setPicture(TUiHintCorner corner, const TBitmap& picture)
{
    if (assign(m_pictures[corner], picture))
        Q_EMIT OnChange();
}

TBitmap TUiBalloonBitmaps::Facing(TUiHintCorner corner) const
{
    // Without a pointer the balloon is drawn as the lower right one.
    const TUiHintCorner wanted = corner == hcNone ? hcLowerRight : corner;
    for (const TUiHintCorner drawn : {wanted, hcUpperRight, hcUpperLeft, hcLowerRight, hcLowerLeft}) {
        if (const TBitmap& picture = m_pictures[drawn]; !picture.isNull())
            return picture.mirrored(isLeft(drawn) != isLeft(wanted), isUpper(drawn) != isUpper(wanted));
    }
    return {};
}

TUiBalloonHints::TUiBalloonHints(QObject* owner)
    : TComponent(owner)
    , m_designedPause(Application().Hints().HintPause)
    , m_designedShortPause(Application().Hints().HintShortPause)
{
    if (Designing())
        return;
    m_previousClass = Application().Hints().HintWindowClass;
    installWindowClass([] { return std::make_unique<TUiCustomHintWindow>(); });
}

TUiBalloonHints::~TUiBalloonHints()
{
    if (m_previousClass)
        installWindowClass(m_previousClass);
}

template <typename Value, typename Writer>
void TUiBalloonHints::store(Value& field, const Value& value, Writer writer)
{
    field = value;
    if (m_window)
        (m_window.data()->*writer)(value);
}

void TUiBalloonHints::SetAlignment(TAlignment alignment)
{
    store(m_alignment, alignment, &TUiCustomHintWindow::SetAlignment);
}

void TUiBalloonHints::SetCaptionWidth(int width)
{
    store(m_captionWidth, width, &TUiCustomHintWindow::SetCaptionWidth);
}

void TUiBalloonHints::SetCenterThreshold(int threshold)
{
    store(m_centerThreshold, threshold, &TUiCustomHintWindow::SetCenterThreshold);
}

void TUiBalloonHints::SetColor(TColor color)
{
    store(m_color, color, &TUiCustomHintWindow::SetColor);
}

void TUiBalloonHints::SetCorner(TUiHintCorner corner)
{
    store(m_corner, corner, &TUiCustomHintWindow::SetCorner);
}

void TUiBalloonHints::SetFont(const TFont& font)
{
    store(m_font, font, &TUiCustomHintWindow::SetFont);
}

void TUiBalloonHints::SetFrameColor(TColor color)
{
    store(m_frameColor, color, &TUiCustomHintWindow::SetFrameColor);
}

void TUiBalloonHints::SetShowBalloon(bool on)
{
    store(m_showBalloon, on, &TUiCustomHintWindow::SetShowBalloon);
}

int TUiBalloonHints::HintPause() const
{
    return Designing() ? m_designedPause : Application().Hints().HintPause;
}

void TUiBalloonHints::SetHintPause(int milliseconds)
{
    (Designing() ? m_designedPause : Application().Hints().HintPause) = milliseconds;
}

int TUiBalloonHints::HintShortPause() const
{
    return Designing() ? m_designedShortPause : Application().Hints().HintShortPause;
}

void TUiBalloonHints::SetHintShortPause(int milliseconds)
{
    (Designing() ? m_designedShortPause : Application().Hints().HintShortPause) = milliseconds;
}

void TUiBalloonHints::DefineProperties(TFiler& filer)
{
    filer.defineObsolete("BalloonStyle", TUiOldPropReader::ReadIdentifier);
    filer.defineObsolete("Shadow", TUiOldPropReader::ReadBoolean);
    filer.declareDefault("CenterThreshold", 80);
    filer.declareDefault("FrameColor", clInfoText);
    filer.declareDefault("HintPause", 500);
    filer.declareDefault("HintShortPause", 0);
}
