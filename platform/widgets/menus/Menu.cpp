#include "platform/widgets/menus/Menu.h"

#include "platform/widgets/menus/OwnerDrawStyle.h"

TMainMenu::TMainMenu(QWidget* form)
    : QMenuBar(form)
{
    setNativeMenuBar(false);
    hide();
    allowOwnerDrawing(*this);
    TComponent::AnnounceInsertion(*this);
}

void TMainMenu::childEvent(QChildEvent* event)
{
    takeOutLeavingItem(*this, this, *event);
    QMenuBar::childEvent(event);
}

TPopupMenu::TPopupMenu(QWidget* owner)
    : QMenu(owner)
{
    allowOwnerDrawing(*this);
    TComponent::AnnounceInsertion(*this);
}

void TPopupMenu::Popup(QPoint position, QObject* component)
{
    m_popupComponent = component;
    exec(position);
}

void TPopupMenu::childEvent(QChildEvent* event)
{
    takeOutLeavingItem(*this, this, *event);
    QMenu::childEvent(event);
}
