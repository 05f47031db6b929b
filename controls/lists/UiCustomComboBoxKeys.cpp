#include "controls/lists/UiCustomComboBox.h"
#include "platform/widgets/controls/Keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr char32_t copyCharacter = 3;
constexpr char32_t escapeCharacter = 27;

} // namespace

void TUiCustomComboBox::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    const bool changesItem =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    // In the field the search goes on from where the caret is taken.
    if (HasEditField() && isNavigationKey(key) && !changesItem)
        m_search.text = Text();
    else if (key == Qt::Key_Escape || isNavigationKey(key))
        m_search.text.clear();
    const bool erasesPart = key == Qt::Key_Delete && lineEdit() && lineEdit()->selectionLength() < Text().size();
    const bool locksField = !isEnterKey(key) && (changesItem || key == Qt::Key_F4);
    const bool locked = m_readOnly && (!HasEditField() || locksField);
    if (locked || (m_autoComplete && !m_allowEdit && erasesPart))
        key = 0;
    else
        TUiFramed::KeyDown(key, modifiers);
}

void TUiCustomComboBox::KeyPress(char32_t& character)
{
    if (m_tabOnEnter && !m_droppedDown && TurnEnterIntoTab(character))
        return;
    const bool searches = character == U'\b' || character >= U' ';
    const bool full =
        m_style == csDropDown && m_maxLength > 0 && Text().size() >= m_maxLength && !lineEdit()->hasSelectedText();
    if (m_readOnly && character != copyCharacter)
        character = 0;
    else if (full && character >= U' ')
        refuse(character);
    else if (searches && !HasEditField())
        searchList(character);
    else if (searches && m_autoComplete)
        character == U'\b' ? completeErased(character) : completeTyped(character);
    else
        raiseKeyPress(character);
}

void TUiCustomComboBox::raiseKeyPress(char32_t& character)
{
    TUiFramed::KeyPress(character);
    if (m_autoDropDown && character >= U' ' && !m_droppedDown)
        showPopup();
    if (character == escapeCharacter)
        character = 0;
}

void TUiCustomComboBox::DefaultKeyPress(QKeyEvent* event)
{
    const bool cutsOrPastes =
        m_autoComplete && HasEditField() && (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste));
    if (cutsOrPastes && !m_allowEdit)
        return;
    // Qt would take Enter as a choice, and put an item's spelling in the place of the typed text.
    if (!isEnterKey(event->key())) {
        const QScopedValueRollback byKey(m_editingByKey, true);
        TUiFramed::DefaultKeyPress(event);
    }
    // What the key leaves in the field is the text that a Backspace shortens.
    if (event->key() == Qt::Key_Delete && HasEditField())
        m_search.text = Text();
    if (cutsOrPastes)
        completeChangedField(typedCharacter(*event));
}

void TUiCustomComboBox::completeChangedField(char32_t character)
{
    m_search.text = Text();
    CompleteFromSearch(m_search.text, character);
}

bool TUiCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // While the list is open the keys go to it, and Qt's own search must not have them.
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const char32_t character = typedCharacter(*key);
        if (character == U'\b' || character >= U' ')
            keyPressEvent(key);
        return character == U'\b' || character >= U' ';
    }
    if (watched != lineEdit())
        return false;
    // A click puts the caret into the text, which the search then goes on from.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && m_style == csDropDown)
        m_search.text = Text();
    if (event->type() != QEvent::ContextMenu || m_allowEdit)
        return false;
    showFieldMenu(*static_cast<QContextMenuEvent*>(event));
    return true;
}

// Without editing, the field's own menu neither cuts nor pastes, as the keys do not.
void TUiCustomComboBox::showFieldMenu(const QContextMenuEvent& event)
{
    const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    // Qt names the items only by their texts, which are followed by the shortcut.
    for (QAction* action : menu->actions()) {
        const QString name = action->text().section('\t', 0, 0);
        if (name == QLineEdit::tr("Cu&t") || name == QLineEdit::tr("&Paste"))
            action->setEnabled(false);
    }
    menu->exec(event.globalPos());
}

void TUiCustomComboBox::searchList(char32_t& character)
{
    const char32_t typed = std::exchange(character, 0);
    if (typed != U'\b') {
        SelectFromSearch(m_search.text + QString::fromUcs4(&typed, 1), typed);
        m_search.restartTimer();
    } else if (m_search.text.isEmpty()) {
        // Nothing to shorten: a refused key, then a search for the empty text, which finds no item (see FindClosest).
        InvalidKeyPressed();
        SelectFromSearch({}, typed);
    } else if (const QString shorter = withoutLastCharacter(m_search.text); !shorter.isEmpty()) {
        SelectFromSearch(shorter, typed);
    } else {
        m_search.text.clear();
        select(0);
        raiseKeyPress(character = typed);
        character = 0;
    }
}

void TUiCustomComboBox::SelectFromSearch(const QString& text, char32_t character)
{
    const int index = FindClosest(text);
    if (index < 0)
        return InvalidKeyPressed();
    m_search.text = text;
    select(index);
    raiseKeyPress(character);
    if (m_autoCloseUp)
        hidePopup();
}

/// The text before and after the selection, in the case in which it was typed.
std::pair<QString, QString> TUiCustomComboBox::textAroundCaret() const
{
    const QLineEdit& field = *lineEdit();
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    const QString before = Text().left(start);
    const bool isSearch = before.compare(m_search.text, Qt::CaseInsensitive) == 0;
    return {isSearch ? m_search.text : before, Text().mid(start + field.selectionLength())};
}

void TUiCustomComboBox::refuse(char32_t& character)
{
    character = 0;
    InvalidKeyPressed();
}

void TUiCustomComboBox::completeTyped(char32_t& character)
{
    raiseKeyPress(character);
    if (character < U' ')
        return;

    const auto [before, after] = textAroundCaret();
    const QString typed = before + QString::fromUcs4(&character, 1) + after;
    if (CompleteFromSearch(typed, character)) {
        character = 0;
    } else if (m_allowEdit) {
        // The completion is taken back, and the field inserts the character itself.
        SetItemIndex(-1);
        SetTextNoComplete(before + after);
        lineEdit()->setCursorPosition(int(before.size()));
        m_search.text = typed;
    } else {
        refuse(character);
    }
}

void TUiCustomComboBox::completeErased(char32_t& character)
{
    // Nothing typed is left to shorten, as after a choice by the arrow keys: the field takes the key as it is.
    if (m_search.text.isEmpty()) {
        InvalidKeyPressed();
        return raiseKeyPress(character);
    }
    auto [before, after] = textAroundCaret();
    // A selection that the user made goes by itself; a completion takes the last typed character with it.
    if (!lineEdit()->hasSelectedText() || (after.isEmpty() && before == m_search.text))
        before = withoutLastCharacter(before);

    char32_t erase = std::exchange(character, 0);
    if (CompleteFromSearch(before + after, erase) || (!m_allowEdit && !after.isEmpty()))
        return;
    SetItemIndex(-1);
    SetTextNoComplete(m_search.text = before + after);
    lineEdit()->setCursorPosition(int(before.size()));
    if (Text().isEmpty())
        Click();
    Change();
    raiseKeyPress(erase);
}

bool TUiCustomComboBox::CompleteFromSearch(const QString& text, char32_t character)
{
    const int previous = ItemIndex();
    const int index = FindClosest(text);
    if (index < 0)
        return false;
    m_search.text = text;
    if (!m_keepSearchCase)
        SetItemIndex(index);
    SetTextNoComplete(m_keepSearchCase ? text + itemText(index).mid(text.size()) : itemText(index));
    Click();
    Change();
    TUiFramed::KeyPress(character);
    lineEdit()->setCursorPosition(int(text.size()));
    lineEdit()->end(true);
    if (ItemIndex() != previous)
        Q_EMIT OnMatch();
    if (m_autoCloseUp)
        hidePopup();
    return true;
}
