#include "platform/widgets/menus/MenuItem.h"

#include "platform/widgets/forms/Guarded.h"
#include "platform/widgets/menus/Menu.h"
#include "platform/widgets/menus/OwnerDrawStyle.h"

#include <QChildEvent>

TMenuItem::TMenuItem(QObject* parent)
    : QAction(parent)
{
    if (auto* item = qobject_cast<TMenuItem*>(parent))
        item->subMenu().addAction(this);
    else if (dynamic_cast<TMenu*>(parent))
        static_cast<QWidget*>(parent)->addAction(this);

    connect(this, &QAction::triggered, this, [this] {
        // Qt toggles a checked item by itself; here only the program does.
        setChecked(isCheckable());
        guarded([this] { Q_EMIT OnClick(); });
    });
    TComponent::AnnounceInsertion(*this);
}

TMenuItem::~TMenuItem() = default;

void takeOutLeavingItem(QObject& menu, QWidget* entries, const QChildEvent& event)
{
    // An item that is being destroyed is no `TMenuItem` any more, and takes itself out.
    auto* item = qobject_cast<TMenuItem*>(event.child());
    if (!event.removed() || !item)
        return;
    if (entries)
        entries->removeAction(item);
    TComponent::AnnounceRemoval(*item, menu);
}

void TMenuItem::childEvent(QChildEvent* event)
{
    takeOutLeavingItem(*this, m_subMenu.get(), *event);
    QAction::childEvent(event);
}

QMenu& TMenuItem::subMenu()
{
    if (!m_subMenu) {
        m_subMenu = std::make_unique<QMenu>();
        allowOwnerDrawing(*m_subMenu);
        setMenu(m_subMenu.get());
    }
    return *m_subMenu;
}

void TMenuItem::SetCaption(const QString& caption)
{
    setSeparator(caption == u"-");
    setText(isSeparator() ? QString() : caption);
}

void TMenuItem::SetChecked(bool checked)
{
    setCheckable(checked);
    setChecked(checked);
}

TMenu* TMenuItem::Menu() const
{
    const auto* item = qobject_cast<TMenuItem*>(parent());
    return item ? item->Menu() : dynamic_cast<TMenu*>(parent());
}

TImageList* TMenuItem::Images() const
{
    return Menu() ? Menu()->Images() : nullptr;
}
