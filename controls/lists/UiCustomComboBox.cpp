#include "controls/lists/UiCustomComboBox.h"

#include "controls/common/UiServices.h"
#include "controls/lists/ItemDelegate.h"
#include "platform/widgets/graphics/Themes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>

namespace {

/// Has the list drop from the box with a scroll bar, where the application's style would lay it over the box.
class DropDownStyle : public QProxyStyle {
public:
    explicit DropDownStyle(QObject& owner)
        : QProxyStyle(QApplication::style()->name())
    {
        setParent(&owner);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* more) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, more);
    }
};

} // namespace

TUiCustomComboBox::TUiCustomComboBox(QWidget* parent)
    : TUiFramed(parent)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);
    setStyle(new DropDownStyle(*this));
    useItemDelegate(*view());
    view()->installEventFilter(this);
    updateStyle();
    SetSize(145, 21);

    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { announceDeletion(first, last); });
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_selectionPending = false;
        guarded([&] {
            Q_EMIT OnSelEndOk();
            select(index);
        });
    });
}

// The items go with the model, which tells no one.
TUiCustomComboBox::~TUiCustomComboBox()
{
    announceDeletion(0, count() - 1);
}

void TUiCustomComboBox::announceDeletion(int first, int last)
{
    for (int index = first; index <= last; ++index)
        guarded([&] { DoDeleteItem(index); });
}

void TUiCustomComboBox::DoDeleteItem(int index)
{
    if (const QVariant data = itemData(index); data.isValid())
        Q_EMIT OnDeleteItem(data);
}

void TUiCustomComboBox::SetStyle(TComboBoxStyle style)
{
    if (assign(m_style, style))
        updateStyle();
}

void TUiCustomComboBox::SetSorted(bool on)
{
    if (assign(m_sorted, on))
        SetItems(Items());
}

void TUiCustomComboBox::SetCharCase(TEditCharCase charCase)
{
    if (assign(m_charCase, charCase))
        updateEditField();
}

void TUiCustomComboBox::SetFlatButtons(bool on)
{
    if (assign(m_flatButtons, on))
        update();
}

void TUiCustomComboBox::SetFlatButtonColor(TColor color)
{
    if (assign(m_flatButtonColor, color))
        update();
}

void TUiCustomComboBox::SetMaxLength(int length)
{
    if (assign(m_maxLength, length))
        updateEditField();
}

void TUiCustomComboBox::SetTextHint(const QString& hint)
{
    if (assign(m_textHint, hint))
        updateEditField();
}

void TUiCustomComboBox::SetItemHeight(int height)
{
    if (m_style >= csOwnerDrawFixed && assign(m_itemHeight, height))
        view()->doItemsLayout();
}

void TUiCustomComboBox::SetReadOnly(bool readOnly)
{
    if (!assign(m_readOnly, readOnly))
        return;
    updateEditField();
    UpdateColors();
}

void TUiCustomComboBox::useItemDelegate(QAbstractItemView& list)
{
    const auto measure = [this](const QModelIndex& item) {
        int height = m_style >= csOwnerDrawFixed ? m_itemHeight : FontLineHeight(Font());
        if (m_style == csOwnerDrawVariable)
            Q_EMIT OnMeasureItem(item.row(), height);
        return QSize(1, height);
    };
    const auto draw = [this](TCanvas& canvas, const QModelIndex& item, const TRect& rect, TOwnerDrawState state) {
        drawItem(canvas, item.row(), rect, state);
    };
    list.setItemDelegate(new ItemDelegate(measure, draw, &list));
}

void TUiCustomComboBox::updateStyle()
{
    // Changing this makes Qt put its own delegate back.
    if (isEditable() != HasEditField()) {
        setEditable(HasEditField());
        useItemDelegate(*view());
        if (lineEdit()) {
            setCompleter(nullptr);
            lineEdit()->installEventFilter(this);
            connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
                guarded([this] {
                    Change();
                    // The field's menu pastes and cuts, and what is dropped on it is pasted.
                    if (!m_editingByKey && m_autoComplete && m_allowEdit)
                        completeChangedField(0);
                });
            });
        }
    }
    static_cast<QListView*>(view())->setUniformItemSizes(m_style != csOwnerDrawVariable);

    delete m_simpleList;
    if (m_style == csSimple) {
        m_simpleList = new QListView(this);
        m_simpleList->setModel(model());
        m_simpleList->setFocusPolicy(Qt::NoFocus);
        m_simpleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_simpleList->show();
        useItemDelegate(*m_simpleList);
        connect(m_simpleList, &QListView::pressed, this, [this](const QModelIndex& item) {
            if (!m_readOnly)
                guarded([&] { select(item.row()); });
        });
        connect(this, &QComboBox::currentIndexChanged, m_simpleList,
                [this](int index) { m_simpleList->setCurrentIndex(model()->index(index, 0)); });
    }
    updateEditField();
    resizeEvent(nullptr);
}

void TUiCustomComboBox::updateEditField()
{
    const bool showsHint = ThemesEnabled() && (IsWindowsVersion(7) || IsWindowsVersion(5));
    if (QLineEdit* field = lineEdit()) {
        field->setReadOnly(m_readOnly);
        field->setMaxLength(m_maxLength > 0 ? m_maxLength : INT_MAX);
        field->setPlaceholderText(showsHint ? m_textHint : QString());
        forceCharCase(*field, m_charCase);
    }
    update();
}

void TUiCustomComboBox::FrameVisibleChanged()
{
    SetCtl3D(!FrameVisible());
    SetParentCtl3D(!FrameVisible());
}

QStringList TUiCustomComboBox::Items() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        items.append(itemText(index));
    return items;
}

// Qt selects an item by itself when the first one comes or the selected one goes, and wipes out the typed text.
void TUiCustomComboBox::keepingSelection(const std::function<void()>& change)
{
    const QPersistentModelIndex selected = model()->index(currentIndex(), 0);
    const QString text = Text();
    change();
    if (currentIndex() != selected.row())
        setCurrentIndex(selected.row());
    SetTextNoComplete(text);
}

void TUiCustomComboBox::SetItems(const QStringList& items)
{
    keepingSelection([&] {
        clear();
        addItems(m_sorted ? sortedIgnoringCase(items) : items);
    });
}

int TUiCustomComboBox::AppendItem(const QString& text, const QVariant& data)
{
    const int index = m_sorted ? sortedPosition(text, count(), [this](int i) { return itemText(i); }) : count();
    keepingSelection([&] { insertItem(index, text, data); });
    return index;
}

void TUiCustomComboBox::DeleteItem(int index)
{
    keepingSelection([&] { removeItem(index); });
}

int TUiCustomComboBox::FindClosest(const QString& prefix) const
{
    return prefix.isEmpty() ? -1 : firstWithPrefix(prefix, count(), [this](int i) { return itemText(i); });
}

void TUiCustomComboBox::SetTextNoComplete(const QString& text)
{
    if (text != Text())
        setEditText(text);
}

void TUiCustomComboBox::SetText(const QString& text)
{
    SetTextNoComplete(text);
    m_search.text = text;
    const bool completes = m_autoComplete && m_style == csDropDown && !m_droppedDown && !Designing();
    if (const int index = completes ? FindClosest(text) : -1; index >= 0) {
        SetItemIndex(index);
        SetTextNoComplete(itemText(index));
        lineEdit()->setSelection(int(text.size()), INT_MAX / 2);
    }
}

void TUiCustomComboBox::select(int index)
{
    SetItemIndex(index);
    Click();
    Change();
}

void TUiCustomComboBox::showPopup()
{
    if (m_readOnly || m_style == csSimple)
        return;
    guarded([this] { Q_EMIT OnDropDown(); });
    int width = m_dropDownWidth;
    if (width <= 0) {
        for (const QString& item : Items())
            width = std::max(width, fontMetrics().horizontalAdvance(item));
        width = std::max(Width(), width + (count() > maxVisibleItems() ? scrollBarWidth : 0) + 8);
    }
    QWidget& list = *view()->window();
    list.setFixedWidth(width);
    TUiFramed::showPopup();
    m_selectionPending = m_droppedDown = list.isVisible();
    update();
}

void TUiCustomComboBox::hidePopup()
{
    TUiFramed::hidePopup();
    if (!std::exchange(m_droppedDown, false))
        return;
    update();
    // Qt tells of a choice only after the list has closed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(m_selectionPending, false))
                Q_EMIT OnSelEndCancel();
            Q_EMIT OnCloseUp();
        },
        Qt::QueuedConnection);
}

void TUiCustomComboBox::DoExit()
{
    TUiFramed::DoExit();
    m_search.text.clear();
    if (m_style == csDropDown && !Text().isEmpty() && IndexOf(Text()) < 0)
        Q_EMIT OnNotInList();
}

bool TUiCustomComboBox::DoMouseWheel(const TMouse&, int delta)
{
    if (m_readOnly)
        return true;
    if (delta < 0 && ItemIndex() < count() - 1)
        select(ItemIndex() + 1);
    else if (delta > 0 && ItemIndex() > 0)
        select(ItemIndex() - 1);
    else if (delta > 0)
        SetItemIndex(0);
    return true;
}
