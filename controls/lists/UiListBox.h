#pragma once

#include "controls/common/UiFramed.h"
#include "controls/common/UiInvalidKeyBeep.h"
#include "controls/lists/ItemSearch.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QListWidget>

class THintWindow;

inline namespace UiListBoxTypes {
Q_NAMESPACE

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };
Q_ENUM_NS(TListBoxStyle)

} // namespace UiListBoxTypes

/// The framed list box: typing searches it, an item that is too wide shows whole under the mouse, and items with a
/// prefix can head groups.
class TUiCustomListBox : public TUiFramedView<QListWidget>, public TUiInvalidKeyBeep {
    Q_OBJECT
    PUBLISH_FRAMING
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(bool IntegralHeight READ IntegralHeight WRITE SetIntegralHeight)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)
    Q_PROPERTY(bool BeepOnInvalidKey READ BeepOnInvalidKey WRITE SetBeepOnInvalidKey)
    Q_PROPERTY(TColor GroupColor READ GroupColor WRITE SetGroupColor)
    Q_PROPERTY(TFont GroupFont READ GroupFont WRITE SetGroupFont)
    Q_PROPERTY(QString GroupPrefix READ GroupPrefix WRITE SetGroupPrefix)
    Q_PROPERTY(quint16 HorzExtent READ HorzExtent WRITE SetHorzExtent)
    Q_PROPERTY(bool HorzScrollBar READ HorzScrollBar WRITE SetHorzScrollBar)
    Q_PROPERTY(bool IncrementalSearch READ IncrementalSearch WRITE SetIncrementalSearch)
    Q_PROPERTY(int OwnerDrawIndent READ OwnerDrawIndent WRITE SetOwnerDrawIndent)
    Q_PROPERTY(bool ShowGroups READ ShowGroups WRITE SetShowGroups)
    Q_PROPERTY(bool ShowItemHints READ ShowItemHints WRITE SetShowItemHints)
    Q_PROPERTY(bool TabOnEnter READ TabOnEnter WRITE SetTabOnEnter)
    Q_PROPERTY(bool UseGradients READ UseGradients WRITE SetUseGradients)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)

public:
    explicit TUiCustomListBox(QWidget* parent = nullptr);

    TListBoxStyle Style() const { return m_style; }
    void SetStyle(TListBoxStyle style);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool on);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool on);
    bool ExtendedSelect() const { return m_extendedSelect; }
    void SetExtendedSelect(bool on);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    bool IntegralHeight() const { return m_integralHeight; }
    void SetIntegralHeight(bool on);
    /// For the owner-drawn styles; the others follow the font.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    /// In quarters of a character; 0 leaves tabs unexpanded.
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width);
    TColor GroupColor() const { return m_groupColor; }
    void SetGroupColor(TColor color);
    TFont GroupFont() const { return m_groupFont; }
    void SetGroupFont(const TFont& font);
    QString GroupPrefix() const { return m_groupPrefix; }
    void SetGroupPrefix(const QString& prefix);
    quint16 HorzExtent() const { return m_horzExtent; }
    void SetHorzExtent(quint16 extent);
    bool HorzScrollBar() const { return m_horzScrollBar; }
    void SetHorzScrollBar(bool on);
    bool IncrementalSearch() const { return m_incrementalSearch; }
    void SetIncrementalSearch(bool on) { m_incrementalSearch = on; }
    int OwnerDrawIndent() const { return m_ownerDrawIndent; }
    void SetOwnerDrawIndent(int indent);
    bool ShowGroups() const { return m_showGroups; }
    void SetShowGroups(bool on);
    bool ShowItemHints() const { return m_showItemHints; }
    void SetShowItemHints(bool on) { m_showItemHints = on; }
    bool TabOnEnter() const { return m_tabOnEnter; }
    void SetTabOnEnter(bool on) { m_tabOnEnter = on; }
    bool UseGradients() const { return m_useGradients; }
    void SetUseGradients(bool on);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    /// In the virtual styles the handlers supply what the items hold.
    QString Item(int index);
    QVariant ItemObject(int index);
    void SetCount(int count) { SetItems(QStringList(count)); }
    int Add(const QString& text);
    void Delete(int index);
    void Clear() { SetItems({}); }
    /// Both ignore case, and give -1 if there is no such item.
    int IndexOf(const QString& text);
    int FindClosest(const QString& prefix);
    /// -1 if no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SelectAll();

    bool IsGroup(int index);
    /// The header that the item stands under, or -1.
    int FindGroup(int index);
    bool HasGroup(int index) { return FindGroup(index) != -1; }
    /// How many headers stand before this one; -1 if it is none.
    int GroupOrdinal(int index);

    void SetBounds(const TRect& bounds) override;
    /// Qt's own search by first letters serves only while the list's incremental search is off.
    void keyboardSearch(const QString& text) override;

Q_SIGNALS:
    void OnDrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
    void OnMeasureItem(int index, int& height);
    void OnData(int index, QString& text);
    void OnDataFind(const QString& text, int& index);
    void OnDataObject(int index, QVariant& object);
    void OnMatch();
    void OnDeleteItems();

protected:
    void DoDeleteItems() { Q_EMIT OnDeleteItems(); }

    void Loaded() override;
    void FontChanged() override;
    void Resize() override;

    // Searching and item hints (UiListBoxInput.cpp)
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void KeyPress(char32_t& character) override;
    void DefaultKeyPress(QKeyEvent* event) override;
    void MouseDown(const TMouse& mouse) override;
    void MouseMove(const TMouse& mouse) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isVirtual() const { return m_style >= lbVirtual; }
    bool isOwnerDrawn() const { return m_style != lbStandard && m_style != lbVirtual; }
    int rowHeight() const;
    void updateView();
    void AdjustItemHeight();
    void UpdateHorzExtent();
    QString displayText(int index);

    QSize measureItem(int index);
    void drawItem(TCanvas& canvas, int index, TRect rect, TOwnerDrawState state);
    void DefaultDrawItem(TCanvas& canvas, int index, const TRect& rect);
    void DrawGroup(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

    void search(const QString& text, char32_t character);
    void showItemHint(QPoint position);
    void hideItemHint();
    bool isOnItemHint(QPoint screenPosition) const;

    TListBoxStyle m_style = lbStandard;
    bool m_sorted = false;
    bool m_multiSelect = false;
    bool m_extendedSelect = true;
    int m_columns = 0;
    bool m_integralHeight = false;
    int m_itemHeight = 16;
    int m_tabWidth = 0;
    TColor m_groupColor = clInactiveCaptionText;
    TFont m_groupFont = {.Color = clHighlight, .Style = fsBold};
    QString m_groupPrefix = "//";
    quint16 m_horzExtent = 0;
    bool m_horzScrollBar = false;
    bool m_incrementalSearch = true;
    int m_ownerDrawIndent = 0;
    bool m_showGroups = false;
    bool m_showItemHints = true;
    bool m_tabOnEnter = false;
    bool m_useGradients = true;
    SearchText m_search;
    QPointer<THintWindow> m_hintWindow;
    /// The mouse has gone from the list onto the item's hint, and so is still over the list.
    bool m_mouseOnHint = false;
};

class TUiListBox : public TUiCustomListBox {
    Q_OBJECT

public:
    using TUiCustomListBox::TUiCustomListBox;
};
