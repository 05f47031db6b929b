#include "platform/widgets/controls/Control.h"
#include "platform/widgets/docking/DockTree.h"
#include "platform/widgets/docking/DragSession.h"
#include "platform/widgets/forms/Form.h"

namespace {

constexpr QStringView floatingHostName = u"floatingHost";

/// The window that was made for the control to float in, if it does.
TForm* floatingHostOf(const TControl& control)
{
    TForm* host = control.ParentForm();
    return host && host == control.Parent() && host->objectName() == floatingHostName ? host : nullptr;
}

void letFloat(TControl& control, QWidget* owner)
{
    const TRect bounds = TRect::from({control.Widget().mapToGlobal(QPoint()), control.Widget().size()});
    if (auto* form = qobject_cast<TForm*>(&control.Widget()))
        return form->Float(bounds);

    auto* host = new TForm(owner);
    host->setObjectName(floatingHostName.toString());
    host->SetSubComponent(true);
    host->SetBorderStyle(bsSizeToolWin);
    host->SetCaption(control.Caption());
    host->SetBounds(bounds);
    control.SetParent(host);
    control.SetBounds(host->ClientRect());
    host->SetVisible(control.Visible());
}

} // namespace

void TControl::BeginDrag(bool immediate)
{
    DragSession::begin(*this, immediate);
}

bool TControl::Dragging() const
{
    return DragSession::isDragging(*this);
}

void TControl::SetDockSite(bool site)
{
    if (!assign(m_dockSite, site))
        return;
    m_dockManager = site ? CreateDockManager() : nullptr;
    Realign();
}

std::unique_ptr<TDockTree> TControl::CreateDockManager()
{
    return nullptr;
}

QList<TControl*> TControl::DockClients() const
{
    QList<TControl*> clients;
    for (const QWidget* widget : m_widget.findChildren<QWidget*>()) {
        if (TControl* control = of(widget); control && control->HostDockSite() == this)
            clients.append(control);
    }
    return clients;
}

bool TControl::ManualDock(TControl* site)
{
    TControl* previous = HostDockSite();
    bool allow = true;
    if (previous)
        previous->OnUnDock(*this, site, allow);
    if (!allow || (site && !site->DockSite()))
        return false;

    TForm* floatingHost = floatingHostOf(*this);
    TControl* formerParent = Parent();
    SetAlign(alNone);
    m_hostDockSite = site ? &site->m_widget : nullptr;
    if (site)
        site->DockClient(*this);
    else if (formerParent && !floatingHost)
        letFloat(*this, m_widget.window());

    if (previous)
        previous->DockClientLeft(formerParent);
    if (site && floatingHost)
        floatingHost->deleteLater();
    if (site)
        site->OnDockDrop(*this);
    return true;
}

void TControl::DockClient(TControl& client)
{
    client.SetParent(this);
    Realign();
}
