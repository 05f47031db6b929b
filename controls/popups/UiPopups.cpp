#include "controls/popups/UiPopups.h"

#include "controls/common/UiServices.h"
#include "platform/widgets/components/Filer.h"
#include "platform/widgets/graphics/Themes.h"

#include <QGuiApplication>

namespace {

void moveChildren(const TControl& from, TControl& to)
{
    const TControl::AlignLock lock(to);
    for (TControl* child : from.Controls())
        child->SetParent(&to);
}

} // namespace

TUiCustomPopup::TUiCustomPopup(QWidget* parent)
    : TUiCustomPanel(parent)
{
    SetBorderWidth(2);
    SetBorderOuter(fsPopup);
    SetFlatColorAdjustment(0);
    SetVisible(false);
}

void TUiCustomPopup::DefineProperties(TFiler& filer)
{
    TUiCustomPanel::DefineProperties(filer);
    filer.declareDefault("BorderWidth", 0);
    filer.declareDefault("BorderOuter", fsRaised);
}

void TUiCustomPopup::AdjustClientRect(TRect& rect) const
{
    TUiCustomPanel::AdjustClientRect(rect);
    rect = AdjustForBorders(rect, false);
}

void TUiCustomPopup::Paint(TCanvas& canvas)
{
    if (ThemesEnabled())
        DrawThemed(canvas, TThemePart::Edit, ClientRect(), TThemeState::Disabled);
    else
        TUiCustomPanel::Paint(canvas);
}

TUiPopup::TUiPopup(TUiCustomPopup& panel)
    : TUiCustomPopup(nullptr)
{
    setParent(panel.window(), Qt::Popup);
    // The click that closes the popup does nothing else.
    setAttribute(Qt::WA_NoMouseReplay);
    SetSubComponent(true);
    SetColor(panel.Color());
    SetFont(panel.Font());
    SetHint(panel.Hint());
    SetShowHint(panel.ShowHint());
    SetCtl3D(false);
    SetBorderOuter(panel.BorderOuter());
    SetFlatColor(panel.FlatColor());
}

bool TUiPopup::Run(const TRect& screenBounds)
{
    SetBounds(screenBounds);
    SetVisible(true);
    const QList<TControl*> children = Controls();
    if (const auto keyTarget = std::ranges::find_if(children, &TControl::CanFocus); keyTarget != children.end())
        (*keyTarget)->SetFocus();
    // Qt closes a popup on a click outside it, but not when another program becomes the active one.
    const QMetaObject::Connection leaving =
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                QCoreApplication::postEvent(this, new QEvent(PopupCloseMessage));
        });
    const QPointer alive(this);
    m_loop.exec();
    disconnect(leaving);
    return alive && !m_dismissed;
}

void TUiPopup::Accept()
{
    m_dismissed = false;
    QCoreApplication::postEvent(this, new QEvent(PopupCloseMessage));
}

bool TUiPopup::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape)
        QCoreApplication::postEvent(this, new QEvent(PopupCloseMessage));
    return TUiCustomPopup::DialogKey(key, modifiers);
}

void TUiPopup::customEvent(QEvent* event)
{
    if (event->type() == PopupCloseMessage)
        hide();
}

TUiPopupPanel::TUiPopupPanel(QWidget* parent)
    : TUiCustomPopup(parent)
{
    SetAlignment(taRightJustify);
    SetSize(100, 100);
    SetAutoSize(true);
}

TRect TUiPopupPanel::placeFor(const TControl& control, int x, int y) const
{
    const TRect under = TRect::from({control.Widget().mapToGlobal(QPoint()), control.Widget().size()});
    const int lefts[] = {under.Left, under.Right - Width(), (under.Left + under.Right - Width()) / 2};
    QPoint at = x == -1 && y == -1 ? QPoint(lefts[Alignment()], under.Bottom) : under.topLeft() + QPoint(x, y);

    const TRect room = MonitorAtPoint(at) ? WorkAreaAt(at) : MonitorWorkAreaOf(control);
    if (at.y() + Height() > room.Bottom)
        at.setY(under.Top - Height());
    return TRect::fromSize(std::max(room.Left, std::min(at.x(), room.Right - Width())), std::max(room.Top, at.y()),
                           Width(), Height());
}

bool TUiPopupPanel::PopupAt(const TControl& control, int x, int y)
{
    if (IsPoppedUp())
        return false;
    Q_EMIT OnPopup();
    Realign();
    const TRect place = placeFor(control, x, y);
    const AlignLock keepSize(*this);

    const QPointer alive(this);
    const QPointer window(new TUiPopup(*this));
    m_popupWindow = window;
    moveChildren(*this, *window);
    const bool accepted = window->Run(place);
    if (alive && window)
        moveChildren(*window, *this);
    delete window;
    if (alive)
        Q_EMIT OnClose();
    return alive && accepted;
}

void TUiPopupPanel::ClosePopup()
{
    if (m_popupWindow)
        m_popupWindow->Accept();
}
