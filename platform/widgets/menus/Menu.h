#pragma once

#include "platform/widgets/graphics/ImageList.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

/// What a menu bar and a popup menu have in common. Their items are their `TMenuItem` children.
class TMenu : public TStorable {
public:
    bool OwnerDraw() const { return m_ownerDraw; }
    void SetOwnerDraw(bool on) { m_ownerDraw = on; }
    TImageList* Images() const { return m_images; }
    void SetImages(TImageList* images) { m_images = images; }

private:
    bool m_ownerDraw = false;
    QPointer<TImageList> m_images;
};

/// A form's menu bar; it shows once it is the form's `Menu`.
class TMainMenu : public QMenuBar, public TMenu {
    Q_OBJECT
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)

public:
    explicit TMainMenu(QWidget* form = nullptr);

    QObjectList GetChildren() const override { return storedChildrenOf(*this); }

protected:
    void childEvent(QChildEvent* event) override;
};

/// A menu that opens at a point of the screen, for the component that it is shown for.
class TPopupMenu : public QMenu, public TMenu {
    Q_OBJECT
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)

public:
    explicit TPopupMenu(QWidget* owner = nullptr);

    QList<TMenuItem*> Items() const { return findChildren<TMenuItem*>(Qt::FindDirectChildrenOnly); }
    void Clear() { qDeleteAll(Items()); }
    /// Shows the menu for a component at a point of the screen, and returns when it has closed.
    void Popup(QPoint position, QObject* component);
    QObject* PopupComponent() const { return m_popupComponent; }

    QObjectList GetChildren() const override { return storedChildrenOf(*this); }

protected:
    void childEvent(QChildEvent* event) override;

private:
    QPointer<QObject> m_popupComponent;
};
