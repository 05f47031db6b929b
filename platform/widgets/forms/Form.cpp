#include "platform/widgets/forms/Form.h"

#include "platform/widgets/components/Filer.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/controls/TabOrder.h"
#include "platform/widgets/forms/Application.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

namespace {

/// The window from which a form that is about to appear was opened.
QWidget* openerOf(const TForm& form)
{
    const QList<QWidget*> candidates{QApplication::activeModalWidget(), QApplication::activeWindow(),
                                     Application().MainForm()};
    for (QWidget* candidate : candidates) {
        if (candidate && candidate != &form && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

} // namespace

TForm::TForm(QWidget* parent)
    : TCustomControl(parent)
    , m_client(new QWidget(this))
{
    m_client->setMouseTracking(true);
    m_visible = false;
    SetParentColor(false);
    setWindowFlag(Qt::Window);
    updateWindowFlags();
    SetSize(320, 240);
}

TForm::~TForm()
{
    // Here the controls can still tell their form that the focus has left them; in QWidget's destructor they cannot.
    for (const QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    if (!assign(m_borderStyle, style))
        return;
    updateWindowFlags();
    updateSizeLimits();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (assign(m_borderIcons, icons))
        updateWindowFlags();
}

void TForm::SetMenu(QMenuBar* menu)
{
    const int clientHeight = ClientHeight();
    if (m_menu)
        m_menu->hide();
    m_menu = menu;
    if (menu)
        menu->show();
    m_topMargin = menu ? menu->sizeHint().height() : 0;
    SetClientHeight(clientHeight);
}

void TForm::Loaded()
{
    TCustomControl::Loaded();
    if (!m_menu)
        return;
    // Only now is it settled who measures the menu's items.
    QEvent remeasure(QEvent::StyleChange);
    QCoreApplication::sendEvent(m_menu, &remeasure);
    SetMenu(m_menu);
}

void TForm::Float(const TRect& screenBounds)
{
    const bool wasVisible = Visible();
    SetParent(nullptr);
    updateWindowFlags();
    SetBounds(screenBounds);
    SetVisible(wasVisible);
}

void TForm::updateWindowFlags()
{
    if (!isWindow())
        return;
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsDialog)
        flags = Qt::Dialog;
    else if (m_borderStyle == bsToolWindow || m_borderStyle == bsSizeToolWin)
        flags = Qt::Tool;
    flags |= m_borderStyle == bsNone ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    if (m_borderIcons.testFlag(biSystemMenu)) {
        const bool plainFrame = m_borderStyle == bsSingle || m_borderStyle == bsSizeable;
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        flags.setFlag(Qt::WindowMinimizeButtonHint, plainFrame && m_borderIcons.testFlag(biMinimize));
        flags.setFlag(Qt::WindowMaximizeButtonHint, plainFrame && m_borderIcons.testFlag(biMaximize));
    }
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        Show();
}

void TForm::updateSizeLimits()
{
    if (isWindow() && !IsSizeable()) {
        setFixedSize(size());
        return;
    }
    setMinimumSize(constrained({0, 0}, Constraints()));
    setMaximumSize(constrained({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, Constraints()));
}

// A fixed size binds the user, not the program.
void TForm::SetBounds(const TRect& bounds)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    TCustomControl::SetBounds(bounds);
    updateSizeLimits();
}

void TForm::AlignControls(TRect rect)
{
    if (m_menu)
        m_menu->setGeometry(0, 0, Width(), m_topMargin);
    m_client->setGeometry(rect.moved(0, m_topMargin).toQRect());
    TCustomControl::AlignControls(rect);
}

QObjectList TForm::GetChildren() const
{
    return storedChildrenOf(*m_client) + storedChildrenOf(*this);
}

void TForm::DefineProperties(TFiler& filer)
{
    TCustomControl::DefineProperties(filer);
    for (const char* name : {"Width", "Height", "Visible"})
        filer.storeIf(name, false);
    filer.storeIf("Left", m_position == poDesigned);
    filer.storeIf("Top", m_position == poDesigned);
}

void TForm::TextChanged()
{
    setWindowTitle(Caption());
}

void TForm::DefocusControl(const TControl& control)
{
    QWidget* active = ActiveControl();
    if (active && (active == &control.Widget() || control.Widget().isAncestorOf(active)))
        active->clearFocus();
}

bool TForm::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (TCustomControl::DialogKey(key, modifiers))
        return true;
    if (!isWindow() || modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return focusNextPrevChild(key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier));

    // The arrows move among the controls beside the focused one.
    const TControl* focused = of(ActiveControl());
    if (!isArrowKey(key) || !focused || !focused->Parent())
        return false;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (QWidget* next = nextTabStop(focused->Parent()->Widget(), ActiveControl(), forward))
        next->setFocus(Qt::TabFocusReason);
    return true;
}

bool TForm::focusNextPrevChild(bool next)
{
    if (!isWindow())
        return TCustomControl::focusNextPrevChild(next);
    QWidget* target = nextTabStop(*this, ActiveControl(), next);
    if (target)
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return target != nullptr;
}

void TForm::Show()
{
    setVisible(true);
    if (isVisible() && isWindow()) {
        raise();
        activateWindow();
    }
}

void TForm::setVisible(bool visible)
{
    if (visible && !m_visible && !m_appearing) {
        m_appearing = true;
        guarded([this] { Q_EMIT OnShow(); });
        if (!std::exchange(m_appearing, false))
            return;
        prepareToAppear();
    }
    m_appearing = false;
    TCustomControl::setVisible(visible);
    noteVisible(visible);
}

void TForm::prepareToAppear()
{
    if (!isWindow())
        return;
    QWidget* opener = openerOf(*this);
    if (m_position != poDesigned) {
        const QScreen* monitor = opener ? opener->screen() : screen();
        const bool onOpener = opener && m_position == poOwnerFormCenter;
        const QRect area = onOpener ? opener->geometry() : monitor->availableGeometry();
        setGeometry(QRect(area.center() - rect().center(), size()));
    }
    create();
    const bool staysAbove = opener && !m_appWindow && this != Application().MainForm();
    windowHandle()->setTransientParent(staysAbove ? opener->windowHandle() : nullptr);

    if (!ActiveControl() || !ActiveControl()->isEnabled())
        SelectFirst();
}

TModalResult TForm::ShowModal()
{
    if (IsModal())
        return mrCancel;
    QEventLoop loop;
    m_modalLoop = &loop;
    m_modalResult = mrNone;
    const auto leave = qScopeGuard([this] {
        m_modalLoop = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
    });

    // Qt takes note of the modality only when a window appears.
    hide();
    setWindowModality(Qt::ApplicationModal);
    Show();
    for (;;) {
        if (m_modalResult != mrNone && mayClose())
            break;
        m_modalResult = mrNone;
        if (Application().Terminated() || loop.exec(QEventLoop::DialogExec) < 0)
            return m_modalResult = mrCancel;
    }
    guarded([this] { Q_EMIT OnClose(); });
    return m_modalResult;
}

void TForm::SetModalResult(TModalResult result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->exit();
}

bool TForm::mayClose()
{
    bool canClose = true;
    guarded([&] { Q_EMIT OnCloseQuery(canClose); });
    return canClose;
}

void TForm::Close()
{
    if (IsModal())
        return SetModalResult(mrCancel);
    if (!mayClose())
        return;
    guarded([this] { Q_EMIT OnClose(); });
    hide();
    if (this == Application().MainForm())
        Application().Terminate();
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Close();
}
