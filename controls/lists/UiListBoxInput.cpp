#include "controls/common/EditTypes.h"
#include "controls/lists/UiListBox.h"
#include "platform/widgets/forms/Application.h"

#include <QCursor>
#include <QScreen>

void TUiCustomListBox::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape || isNavigationKey(key))
        m_search.text.clear();
    TUiFramedView::KeyDown(key, modifiers);
}

void TUiCustomListBox::KeyPress(char32_t& character)
{
    if (!m_incrementalSearch)
        return TUiFramedView::KeyPress(character);
    if (m_tabOnEnter && TurnEnterIntoTab(character))
        return;
    // There the space bar toggles an item.
    if (character == U' ' && m_multiSelect && !m_extendedSelect)
        return;

    char32_t typed = std::exchange(character, 0);
    if (typed >= U' ') {
        search(m_search.text + QString::fromUcs4(&typed, 1), typed);
        m_search.restartTimer();
    } else if (typed == U'\x1B') {
        SetItemIndex(-1);
    } else if (typed == U'\b' && m_search.text.isEmpty()) {
        InvalidKeyPressed();
        search({}, typed);
    } else if (typed == U'\r') {
        TUiFramedView::KeyPress(typed);
    } else if (typed == U'\b' && !withoutLastCharacter(m_search.text).isEmpty()) {
        search(withoutLastCharacter(m_search.text), typed);
    } else if (typed == U'\b') {
        SetItemIndex(0);
        Click();
        m_search.text.clear();
        TUiFramedView::KeyPress(typed);
    }
}

void TUiCustomListBox::keyboardSearch(const QString& text)
{
    if (!m_incrementalSearch)
        TUiFramedView::keyboardSearch(text);
}

void TUiCustomListBox::DefaultKeyPress(QKeyEvent* event)
{
    const int before = ItemIndex();
    TUiFramedView::DefaultKeyPress(event);
    if (ItemIndex() != before)
        Click();
}

void TUiCustomListBox::search(const QString& text, char32_t character)
{
    const int index = FindClosest(text);
    if (index < 0)
        return InvalidKeyPressed();
    if (currentItem())
        currentItem()->setSelected(false);
    setCurrentRow(index, QItemSelectionModel::Select);
    m_search.text = text;
    TUiFramedView::KeyPress(character);
    Q_EMIT OnMatch();
}

void TUiCustomListBox::MouseDown(const TMouse& mouse)
{
    if (mouse.button == Qt::LeftButton)
        m_search.text.clear();
    TUiFramedView::MouseDown(mouse);
}

void TUiCustomListBox::MouseMove(const TMouse& mouse)
{
    TUiFramedView::MouseMove(mouse);
    if (m_showItemHints)
        showItemHint(mouse.position);
}

// The hint lies over the item, so that on X its appearing takes the mouse from the list. To the list's users the mouse
// stays until it leaves the hint as well.
void TUiCustomListBox::MouseEnter()
{
    if (std::exchange(m_mouseOnHint, false))
        return;
    TUiFramedView::MouseEnter();
    if (m_showItemHints)
        showItemHint(viewport()->mapFromGlobal(QCursor::pos()));
}

void TUiCustomListBox::MouseLeave()
{
    if (isOnItemHint(QCursor::pos())) {
        m_mouseOnHint = true;
        return;
    }
    TUiFramedView::MouseLeave();
    hideItemHint();
}

bool TUiCustomListBox::isOnItemHint(QPoint screenPosition) const
{
    return m_hintWindow && m_hintWindow->isVisible() && m_hintWindow->geometry().contains(screenPosition);
}

void TUiCustomListBox::hideItemHint()
{
    if (m_hintWindow)
        m_hintWindow->ReleaseHandle();
}

bool TUiCustomListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_hintWindow)
        return TUiFramedView::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool offTheList = !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
    if (type == QEvent::Leave && m_mouseOnHint && offTheList) {
        m_mouseOnHint = false;
        TUiFramedView::MouseLeave();
        hideItemHint();
    }
    if (type < QEvent::MouseButtonPress || type > QEvent::MouseMove)
        return false;
    // The mouse goes through the hint to the item under it.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    QMouseEvent passed(type, viewport()->mapFromGlobal(mouse.globalPosition()), mouse.globalPosition(), mouse.button(),
                       mouse.buttons(), mouse.modifiers());
    QCoreApplication::sendEvent(viewport(), &passed);
    return true;
}

void TUiCustomListBox::showItemHint(QPoint position)
{
    const QModelIndex under = indexAt(position);
    const QString text = displayText(under.row()).replace(u'\t', QString(8, u' '));
    const bool clipped = TextWidth(Font(), text) + 2 > viewport()->width() - m_ownerDrawIndent;
    if (!under.isValid() || !clipped || Designing() || !QApplication::activeWindow())
        return hideItemHint();
    if (!m_hintWindow) {
        m_hintWindow = new THintWindow(this);
        m_hintWindow->SetColor(Application().Hints().HintColor);
        m_hintWindow->installEventFilter(this);
    }
    m_hintWindow->SetFont(Font());
    const TRect size = m_hintWindow->CalcHintRect(screen()->size().width(), text);
    const QRect row = visualRect(under);
    const QPoint corner = viewport()->mapToGlobal(row.topLeft());
    const TRect rect =
        size.moved(m_ownerDrawIndent + corner.x() - 1, (row.height() - size.height()) / 2 - 2 + corner.y());
    if (!m_hintWindow->isVisible() || m_hintWindow->pos() != rect.topLeft())
        m_hintWindow->ActivateHint(rect, text);
}
