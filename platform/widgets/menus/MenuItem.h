#pragma once

#include "platform/widgets/components/Component.h"
#include "platform/widgets/graphics/Rect.h"

#include <QAction>

#include <memory>

class QMenu;
class TCanvas;
class TImageList;
class TMenu;

struct TOwnerDrawState {
    bool selected = false;
    bool focused = false;
    bool hotLight = false;
    bool inactive = false;
    bool noAccelerators = false;
    /// A combo box's item, shown in the box itself.
    bool comboBoxEdit = false;
};

/// Takes an item that has left the menu, or the item, `menu` out of its entries and tells the form of it.
void takeOutLeavingItem(QObject& menu, QWidget* entries, const QChildEvent& event);

/// An entry of a menu, or of another item, which is its parent. The caption "-" makes it a separator.
class TMenuItem : public QAction, public TStorable {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)

public:
    explicit TMenuItem(QObject* parent = nullptr);
    ~TMenuItem() override;

    QString Caption() const { return isSeparator() ? "-" : text(); }
    void SetCaption(const QString& caption);
    void SetChecked(bool checked);
    QString ShortCut() const { return shortcut().toString(); }
    void SetShortCut(const QString& keys) { setShortcut(keys); }
    bool Default() const { return m_default; }
    void SetDefault(bool on) { m_default = on; }
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool on) { m_radioItem = on; }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index) { m_imageIndex = index; }

    /// The menu that the item is in, directly or not; null if there is none.
    TMenu* Menu() const;
    TImageList* Images() const;
    QObjectList GetChildren() const override { return storedChildrenOf(*this); }

    /// In a menu with `OwnerDraw` or images, these measure and draw the item.
    std::function<void(TMenuItem&, QSize& size)> OnMeasureItem;
    std::function<void(TMenuItem&, TCanvas&, const TRect&, TOwnerDrawState)> OnAdvancedDrawItem;

Q_SIGNALS:
    void OnClick();

protected:
    void childEvent(QChildEvent* event) override;

private:
    QMenu& subMenu();

    bool m_default = false;
    bool m_radioItem = false;
    int m_imageIndex = -1;
    std::unique_ptr<QMenu> m_subMenu;
};
