#pragma once

#include "controls/common/EditTypes.h"
#include "controls/common/UiFramed.h"
#include "controls/common/UiInvalidKeyBeep.h"
#include "controls/lists/ItemSearch.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QComboBox>

class QListView;

inline namespace UiComboBoxTypes {
Q_NAMESPACE

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)

} // namespace UiComboBoxTypes

/// The framed combo box. With an edit field it completes what is typed; without one it searches its items.
class TUiCustomComboBox : public TUiFramed<QComboBox>, public TUiInvalidKeyBeep {
    Q_OBJECT
    PUBLISH_FRAMING
    PUBLISH_READ_ONLY
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool AllowEdit READ AllowEdit WRITE SetAllowEdit)
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(bool AutoCloseUp READ AutoCloseUp WRITE SetAutoCloseUp)
    Q_PROPERTY(bool AutoDropDown READ AutoDropDown WRITE SetAutoDropDown)
    Q_PROPERTY(bool BeepOnInvalidKey READ BeepOnInvalidKey WRITE SetBeepOnInvalidKey)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(int DropDownWidth READ DropDownWidth WRITE SetDropDownWidth)
    Q_PROPERTY(bool FlatButtons READ FlatButtons WRITE SetFlatButtons)
    Q_PROPERTY(TColor FlatButtonColor READ FlatButtonColor WRITE SetFlatButtonColor)
    Q_PROPERTY(bool KeepSearchCase READ KeepSearchCase WRITE SetKeepSearchCase)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool TabOnEnter READ TabOnEnter WRITE SetTabOnEnter)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int DropDownCount READ maxVisibleItems WRITE setMaxVisibleItems)

public:
    explicit TUiCustomComboBox(QWidget* parent = nullptr);
    ~TUiCustomComboBox() override;

    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool on);
    /// Only the owner-drawn styles take one; the others follow the font.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    /// Off, the edit field takes only text that completes to an item.
    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool on) { m_allowEdit = on; }
    bool AutoComplete() const { return m_autoComplete; }
    void SetAutoComplete(bool on) { m_autoComplete = on; }
    /// Closes the list when typing has found an item.
    bool AutoCloseUp() const { return m_autoCloseUp; }
    void SetAutoCloseUp(bool on) { m_autoCloseUp = on; }
    bool AutoDropDown() const { return m_autoDropDown; }
    void SetAutoDropDown(bool on) { m_autoDropDown = on; }
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase charCase);
    /// 0 or less fits the widest item.
    int DropDownWidth() const { return m_dropDownWidth; }
    void SetDropDownWidth(int width) { m_dropDownWidth = width; }
    bool FlatButtons() const { return m_flatButtons; }
    void SetFlatButtons(bool on);
    TColor FlatButtonColor() const { return m_flatButtonColor; }
    void SetFlatButtonColor(TColor color);
    bool KeepSearchCase() const { return m_keepSearchCase; }
    void SetKeepSearchCase(bool on) { m_keepSearchCase = on; }
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    bool TabOnEnter() const { return m_tabOnEnter; }
    void SetTabOnEnter(bool on) { m_tabOnEnter = on; }
    QString TextHint() const { return m_textHint; }
    void SetTextHint(const QString& hint);

    bool IsReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    /// Returns the item's index. Its data, if any, is handed to `OnDeleteItem` when it goes, however it goes.
    int AppendItem(const QString& text, const QVariant& data = {});
    void DeleteItem(int index);
    /// Both ignore case, and give -1 if there is no such item.
    int IndexOf(const QString& text) const { return findText(text, Qt::MatchFixedString); }
    int FindClosest(const QString& prefix) const;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    void SetTextNoComplete(const QString& text);
    bool DroppedDown() const { return m_droppedDown; }

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void OnChange();
    void OnDropDown();
    void OnCloseUp();
    void OnDrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
    void OnMeasureItem(int index, int& height);
    void OnDeleteItem(const QVariant& data);
    void OnMatch();
    void OnNotInList();
    void OnSelEndCancel();
    void OnSelEndOk();

protected:
    virtual void Change() { Q_EMIT OnChange(); }
    /// Hands the item's data, if it has any, to `OnDeleteItem`.
    virtual void DoDeleteItem(int index);
    bool HasEditField() const { return m_style <= csSimple; }

    void FrameVisibleChanged() override;
    void RepaintFrame() override { update(); }
    void ThemeChanged() override { updateEditField(); }
    void DoExit() override;
    bool DoMouseWheel(const TMouse& mouse, int delta) override;

    // Typing (UiCustomComboBoxKeys.cpp)
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    void KeyPress(char32_t& character) override;
    void DefaultKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Painting (UiCustomComboBoxPaint.cpp)
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStyle();
    void updateEditField();
    void keepingSelection(const std::function<void()>& change);
    void select(int index);
    /// Of the items from `first` to `last`, which are about to go.
    void announceDeletion(int first, int last);
    void useItemDelegate(QAbstractItemView& list);

    void raiseKeyPress(char32_t& character);
    void searchList(char32_t& character);
    void SelectFromSearch(const QString& text, char32_t character);
    void refuse(char32_t& character);
    void completeTyped(char32_t& character);
    /// After the field was changed other than by typing: by a paste, say.
    void completeChangedField(char32_t character);
    void completeErased(char32_t& character);
    bool CompleteFromSearch(const QString& text, char32_t character);
    std::pair<QString, QString> textAroundCaret() const;
    void showFieldMenu(const QContextMenuEvent& event);

    QSize fieldSize() const;
    void drawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

    TComboBoxStyle m_style = csDropDown;
    bool m_sorted = false;
    int m_itemHeight = 13;
    bool m_allowEdit = true;
    bool m_autoComplete = true;
    bool m_autoCloseUp = false;
    bool m_autoDropDown = false;
    TEditCharCase m_charCase = ecNormal;
    int m_dropDownWidth = 0;
    bool m_flatButtons = false;
    TColor m_flatButtonColor = clBtnFace;
    bool m_keepSearchCase = false;
    int m_maxLength = 0;
    bool m_tabOnEnter = false;
    QString m_textHint;
    bool m_readOnly = false;
    bool m_droppedDown = false;
    bool m_selectionPending = false;
    bool m_editingByKey = false;
    SearchText m_search;
    QPointer<QListView> m_simpleList;
};
