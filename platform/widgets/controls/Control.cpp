#include "platform/widgets/controls/Control.h"

#include "platform/widgets/components/Filer.h"
#include "platform/widgets/docking/DockTree.h"
#include "platform/widgets/forms/Form.h"

#include <QCoreApplication>
#include <QKeyEvent>

TControl::TControl(QWidget& widget)
    : m_widget(widget)
    , m_knownSize(100, 30)
{
    // The same with and without a parent, unlike Qt's own first size.
    m_widget.resize(m_knownSize);
    m_widget.setMouseTracking(true);
    if (const TControl* parent = Parent()) {
        SetDesigning(parent->Designing());
        m_font.value = parent->Font();
        m_showHint.value = parent->ShowHint();
        m_ctl3D.value = parent->Ctl3D();
        m_biDiMode.value = parent->BiDiMode();
    }
}

TControl::~TControl() = default;

QWidget* TControl::clientWidgetOf(QWidget* parent)
{
    const TControl* control = of(parent);
    return control ? control->ClientWidget() : parent;
}

TControl* TControl::Parent() const
{
    for (QWidget* widget = &m_widget; !widget->isWindow() && widget->parentWidget();) {
        widget = widget->parentWidget();
        if (TControl* control = of(widget))
            return control;
    }
    return nullptr;
}

void TControl::SetParent(TControl* parent)
{
    TControl* previous = Parent();
    if (parent == previous)
        return;
    const QRect geometry = m_widget.geometry();
    const bool visible = m_visible;
    m_widget.setParent(parent ? parent->ClientWidget() : nullptr);
    m_widget.setGeometry(geometry);
    m_anchorRule.reset();
    if (previous)
        previous->Realign();
    if (parent) {
        InheritFrom(*parent);
        // Qt hides a widget that changes its parent, and a form takes note of that.
        m_visible = visible;
        ShowWidget(visible);
        parent->Realign();
    }
    ParentChanged();
}

TForm* TControl::ParentForm() const
{
    for (QWidget* widget = &m_widget; widget; widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<TForm*>(widget))
            return form;
    }
    return nullptr;
}

QList<TControl*> TControl::Controls() const
{
    QList<TControl*> controls;
    for (const QObject* child : ClientWidget()->children()) {
        if (TControl* control = of(child); control && !control->m_widget.isWindow())
            controls.append(control);
    }
    return controls;
}

void TControl::DefineProperties(TFiler& filer)
{
    filer.storeIf("Color", !ParentColor());
    filer.storeIf("Font", !ParentFont());
    filer.storeIf("ShowHint", !ParentShowHint());
    filer.storeIf("Ctl3D", !ParentCtl3D());
    filer.storeIf("BiDiMode", !ParentBiDiMode());
}

void TControl::SetEnabled(bool enabled)
{
    m_widget.setEnabled(enabled);
    syncEnabled();
}

// Qt tells of the effective state only, and not at all under a disabled parent.
void TControl::syncEnabled()
{
    if (assign(m_enabled, !m_widget.testAttribute(Qt::WA_ForceDisabled)))
        EnabledChanged();
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    ShowWidget(visible);
    noteVisible(visible);
}

void TControl::noteVisible(bool visible)
{
    if (!assign(m_visible, visible))
        return;
    if (TControl* parent = Parent())
        parent->Realign();
    if (TControl* site = HostDockSite())
        site->DockNotification(*this);
}

void TControl::Show()
{
    if (TControl* parent = Parent())
        parent->ShowControl(*this);
    if (!m_visible)
        SetVisible(true);
}

void TControl::ShowControl(TControl&)
{
    if (TControl* parent = Parent())
        parent->ShowControl(*this);
}

void TControl::ShowWidget(bool visible)
{
    // Without a parent, Qt would open a window of its own for the control.
    if (!visible || m_widget.parentWidget())
        m_widget.setVisible(visible);
}

void TControl::SetCaption(const QString& caption)
{
    if (!assign(m_caption, caption))
        return;
    m_widget.setAccessibleName(caption);
    if (TControl* site = HostDockSite())
        site->DockNotification(*this);
    TextChanged();
}

QMenu* TControl::PopupMenu() const
{
    return static_cast<QMenu*>(m_popupMenu.data());
}

void TControl::SetPopupMenu(QMenu* menu)
{
    m_popupMenu = menu;
}

void TControl::SetAction(TAction* action)
{
    if (m_action)
        m_action->disconnect(&m_widget);
    m_action = action;
    if (!action)
        return;
    // A layout's own values win over the action's.
    ActionChange({action->State(), Loading() ? std::optional(TActionState()) : std::nullopt});
    QObject::connect(action, &TAction::OnChange, &m_widget, [this, before = action->State()]() mutable {
        ActionChange({m_action->State(), std::exchange(before, m_action->State())});
    });
}

void TControl::ActionChange(const TActionChange& change)
{
    if (change.takes(&TActionState::Caption, Caption()))
        SetCaption(change.now.Caption);
    if (change.takes(&TActionState::Hint, Hint()))
        SetHint(change.now.Hint);
    if (change.takes(&TActionState::Enabled, Enabled()))
        SetEnabled(change.now.Enabled);
    if (change.takes(&TActionState::Visible, Visible()))
        SetVisible(change.now.Visible);
}

bool TControl::ExecuteAction(TAction& action)
{
    return std::ranges::any_of(Controls(), [&](TControl* child) { return child->ExecuteAction(action); });
}

bool TControl::beforeEvent(QEvent& event)
{
    return event.type() == QEvent::KeyPress && offerToWindow(static_cast<QKeyEvent&>(event));
}

void TControl::afterEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Enter:
        if (!Designing())
            MouseEnter();
        break;
    case QEvent::Leave:
        if (!Designing())
            MouseLeave();
        break;
    case QEvent::Resize:
        syncSize();
        break;
    case QEvent::EnabledChange:
        syncEnabled();
        break;
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
        UpdatePalette();
        ThemeChanged();
        break;
    case QEvent::PolishRequest:
        // Qt leaves a new child of a visible widget hidden.
        if (m_visible && !m_widget.isWindow() && m_widget.isHidden())
            m_widget.show();
        break;
    case QEvent::ChildRemoved:
        // Later, as this may be a destructor taking its parts away.
        QCoreApplication::postEvent(&m_widget, new QEvent(QEvent::LayoutRequest));
        break;
    case QEvent::LayoutRequest:
        Realign();
        break;
    default:
        break;
    }
}
