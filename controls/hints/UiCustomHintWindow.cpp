#include "controls/hints/UiCustomHintWindow.h"

#include "controls/common/UiServices.h"
#include "controls/drawing/UiBitmaps.h"
#include "controls/drawing/UiBorders.h"
#include "platform/widgets/forms/Application.h"
#include "platform/widgets/graphics/Text.h"

namespace {

/// The application's show-hint handler while a hint window has it; a window that goes knows it by this.
struct ShowHintHandler {
    TUiCustomHintWindow* window;

    void operator()(QString& hint, bool& canShow, THintInfo& info) const
    {
        window->ApplicationShowHint(hint, canShow, info);
    }
};

constexpr QSize smallestHint(55, 0);

} // namespace

TUiCustomHintWindow::TUiCustomHintWindow()
{
    SetFont({.Name = "Tohoma", .Color = clInfoText});
    Application().Hints().OnShowHint = ShowHintHandler{this};
}

// A window made later may have taken the handler over, and keeps it.
TUiCustomHintWindow::~TUiCustomHintWindow()
{
    auto& handler = Application().Hints().OnShowHint;
    if (const auto* ours = handler.target<ShowHintHandler>(); ours && ours->window == this)
        handler = nullptr;
}

void TUiCustomHintWindow::BindToComponent(TUiBalloonHints& component)
{
    m_component = &component;
    component.m_window = this;
    m_alignment = component.Alignment();
    m_captionWidth = component.CaptionWidth();
    m_centerThreshold = component.CenterThreshold();
    m_corner = component.Corner();
    m_frameColor = component.FrameColor();
    m_showBalloon = component.ShowBalloon();
    SetColor(component.Color());
    SetFont(component.Font());
}

// Bound anew for each hint: that follows every change of the component, and finds one whose form was still being made.
void TUiCustomHintWindow::ApplicationShowHint(QString& hint, bool& canShow, THintInfo& info)
{
    for (const TForm* form : Application().Forms()) {
        for (TUiBalloonHints* component : form->findChildren<TUiBalloonHints*>())
            BindToComponent(*component);
    }
    canShow = true;
    info.HintMaxWidth = m_captionWidth;
    if (m_component) {
        info.HintColor = m_component->Color();
        Q_EMIT m_component->OnShowHint(hint, canShow, info);
    }
    m_info = info;
}

void TUiCustomHintWindow::setHintWinSize(TCanvas& canvas, QSize& size, const QString& hint, TUiHintCorner corner)
{
    Q_EMIT OnSetHintWinSize(this, canvas, size, hint, corner);
    if (m_component)
        Q_EMIT m_component->OnSetHintWinSize(this, canvas, size, hint, corner);
}

void TUiCustomHintWindow::setHintRect(TCanvas& canvas, TRect& rect, const QString& hint, TUiHintCorner corner)
{
    Q_EMIT OnSetHintRect(this, canvas, rect, hint, corner);
    if (m_component)
        Q_EMIT m_component->OnSetHintRect(this, canvas, rect, hint, corner);
}

template <typename Measure>
void TUiCustomHintWindow::withMeasuringCanvas(const Measure& measure)
{
    TBitmap surface = makeBitmap({1, 1});
    TCanvas canvas(&surface);
    canvas.Font = Font();
    measure(canvas);
}

QPoint TUiCustomHintWindow::anchor(const TRect& proposed) const
{
    const QWidget* control = m_info.HintControl;
    if (!control)
        return proposed.topLeft();
    const bool small = std::max(control->width(), control->height()) <= m_centerThreshold;
    return control->mapToGlobal(small ? QPoint(control->width() / 2, control->height() / 2) : m_info.CursorPos);
}

void TUiCustomHintWindow::ActivateHint(TRect rect, const QString& hint)
{
    SetCaption(hint);
    const bool points = m_showBalloon && m_corner != hcNone;
    TRect outer;
    QSize size;
    withMeasuringCanvas([&](TCanvas& canvas) {
        setHintRect(canvas, rect, hint, m_corner);
        outer = rect.inflated(points ? 4 : 2);
        size = (outer.size() + QSize(0, points ? balloonPointerSize : 0)).expandedTo(smallestHint);
        setHintWinSize(canvas, size, hint, m_corner);
    });
    size = size.expandedTo(smallestHint);

    m_currentCorner = m_showBalloon ? m_corner : hcLowerRight;
    SetBounds(
        TRect::from({placeBalloon(points ? anchor(rect) : outer.topLeft(), size, m_currentCorner, WorkAreaAt), size}));
    setMask(m_showBalloon ? balloonRegion(ClientRect(), m_currentCorner) : QRegion());
    show();
    update();
}

void TUiCustomHintWindow::TextChanged()
{
    THintWindow::TextChanged();
    withMeasuringCanvas([this](TCanvas& canvas) {
        TRect rect = TRect::from({{0, 0}, MeasureText(Font(), Caption(), m_captionWidth, Qt::TextWordWrap)});
        setHintRect(canvas, rect, Caption(), m_currentCorner);
        QSize size = rect.size().expandedTo(smallestHint);
        setHintWinSize(canvas, size, Caption(), m_currentCorner);
        SetSize(std::max(size.width(), smallestHint.width()), size.height());
    });
}

void TUiCustomHintWindow::Paint(TCanvas& canvas)
{
    canvas.Font = Font();
    TRect body =
        m_showBalloon ? balloonBody(ClientRect(), m_currentCorner) : DrawBoxOutline(canvas, ClientRect(), m_frameColor);
    setHintRect(canvas, body, Caption(), m_currentCorner);
    if (const TBitmap picture = m_component ? m_component->Bitmaps()->Facing(m_currentCorner) : TBitmap();
        !picture.isNull())
        DrawMaskedBitmap(canvas, picture, ClientRect(), TRect::from(picture.rect()),
                         m_component->Bitmaps()->TransparentColor());
    else if (m_showBalloon)
        drawBalloon(canvas, body);

    const bool points = m_showBalloon && m_currentCorner != hcNone;
    const int inset = points ? 8 : 2;
    const int shifts[] = {inset, -inset, points && m_captionWidth < body.width() ? inset : 0};
    const TRect text =
        ShrinkSides(body.moved(shifts[m_alignment], points ? 4 : 2), std::max(0, body.width() - m_captionWidth),
                    m_alignment == taRightJustify ? sdLeft : sdRight);
    canvas.DrawText(text, Caption(), toQtAlignment(m_alignment) | Qt::TextWordWrap);
}

void TUiCustomHintWindow::drawBalloon(TCanvas& canvas, const TRect& body) const
{
    DrawBoxOutline(canvas, body, m_frameColor);
    for (const QPoint inset : {QPoint(1, 3), {1, 2}, {2, 1}, {3, 1}}) {
        for (const int x : {body.Left + inset.x(), body.Right - 1 - inset.x()}) {
            canvas.Pixel(x, body.Top + inset.y(), m_frameColor);
            canvas.Pixel(x, body.Bottom - 1 - inset.y(), m_frameColor);
        }
    }
    const QPolygon pointer = balloonPointer(ClientRect(), m_currentCorner);
    if (pointer.isEmpty())
        return;
    canvas.Polygon(pointer, m_frameColor, Color());
    // The pointer's base is no edge: there it opens into the body.
    const QRect base = QPolygon({pointer[0], pointer[2]}).boundingRect();
    canvas.FillRect(TRect::from(base), Color());
}

bool TUiCustomHintWindow::event(QEvent* event)
{
    const bool fromMouse = event->type() >= QEvent::MouseButtonPress && event->type() <= QEvent::MouseMove;
    const QPointer control = m_info.HintControl;
    if (!fromMouse || !control)
        return THintWindow::event(event);

    // The mouse goes through the hint to the control under it; moving on ends the hint.
    const auto& mouse = static_cast<QMouseEvent&>(*event);
    const QPointF position = control->mapFromGlobal(mouse.globalPosition());
    if (!TRect::fromSize(m_info.CursorPos.x() - 2, m_info.CursorPos.y() - 2, 4, 4).contains(position.toPoint()))
        Application().Hints().CancelHint();
    QMouseEvent passed(mouse.type(), position, mouse.globalPosition(), mouse.button(), mouse.buttons(),
                       mouse.modifiers());
    QCoreApplication::sendEvent(control, &passed);
    return true;
}
