#include "controls/common/UiServices.h"
#include "controls/tabs/TabParts.h"
#include "controls/tabs/UiCustomTabControl.h"
#include "controls/tabs/UiTabDropIndicator.h"
#include "platform/widgets/controls/Keys.h"
#include "platform/widgets/forms/Application.h"

namespace {

/// How long a dragged tab waits past the row's end before the row scrolls, and then between steps, in ms.
constexpr int dragScrollDelay = 400;
constexpr int dragScrollRepeat = 300;

} // namespace

bool TUiCustomTabControl::CanChange(int index)
{
    if (index < 0 || index >= m_tabData.size() || !m_tabData[index].Visible
        || !(m_tabData[index].Enabled || Designing()))
        return false;
    bool allow = true;
    if (index != m_tabIndex)
        Q_EMIT OnChanging(index, allow);
    return allow;
}

void TUiCustomTabControl::SetTabIndex(int index)
{
    const bool forced = std::exchange(m_forceSelect, false);
    const int before = m_tabIndex;
    if (Loading() || IsTabIndexFrozen()) {
        m_tabIndex = index;
        return;
    }
    bool scrolled = false;
    if (index < 0 || index >= m_tabData.size()) {
        m_tabIndex = -1;
    } else if (index == before || forced || CanChange(index)) {
        m_tabIndex = index;
        const int firstIndex = Layout().firstIndex(), row = m_layout.rowOf(index);
        m_layout.reveal(index);
        scrolled = m_layout.firstIndex() != firstIndex || row != 0;
        TabSelected();
    }
    if (m_tabIndex == before && !scrolled)
        return;
    m_regionCache.Clear();
    Realign();
    InvalidateTabs();
    if (m_tabIndex == before || m_tabIndex < 0)
        return;
    Q_EMIT OnChange();
    Q_EMIT OnPageChange();
    NotifyDesigner(*this);
}

void TUiCustomTabControl::ForceSelect(int index)
{
    m_forceSelect = true;
    SetTabIndex(index);
}

// The selected tab may have been disabled, or be gone.
void TUiCustomTabControl::repairSelection()
{
    if (m_tabIndex < 0 || CanChange(m_tabIndex))
        return;
    int index = nextSelectable(m_tabIndex + 1, 1, false);
    if (index == m_tabIndex)
        index = nextSelectable(std::min(m_tabIndex, int(m_tabData.size())) - 1, -1, false);
    ForceSelect(index);
}

int TUiCustomTabControl::nextSelectable(int from, int step, bool wraps)
{
    const int count = int(m_tabData.size());
    for (int tried = 0; tried < count; ++tried) {
        const int index = wraps ? (from + tried * step + 2 * count) % count : from + tried * step;
        if (index == m_tabIndex || CanChange(index))
            return index;
    }
    return m_tabIndex;
}

int TUiCustomTabControl::TabAtPos(QPoint position) const
{
    const auto isHit = [&](int index) {
        return Layout().isFullyVisible(index) && PointInNormalizedRect(GetTabRect(index), position)
               && TabRegion(index).contains(position);
    };
    if (isHit(m_tabIndex))
        return m_tabIndex;
    // As they lie on each other: the front row above the others, and in a row the earlier tab above the later.
    for (int row = 0; row < Layout().rowCount(); ++row) {
        for (int index = 0; index < m_tabData.size(); ++index) {
            if (Layout().rowOf(index) == row && isHit(index))
                return index;
        }
    }
    return -1;
}

void TUiCustomTabControl::ScrollTabs(bool forward)
{
    Layout();
    m_layout.scroll(forward);
    Realign();
    InvalidateTabs();
    Q_EMIT OnScrolledTabs();
}

void TUiCustomTabControl::CloseActiveTabIfAllowed()
{
    bool allow = false;
    if (m_tabIndex != -1)
        Q_EMIT OnClose(allow);
    if (allow)
        CloseActiveTab();
}

void TUiCustomTabControl::clickTab(int index)
{
    SetTabIndex(index);
    if (m_tabIndex == index)
        Q_EMIT OnTabClick();
}

void TUiCustomTabControl::MouseDown(const TMouse& mouse)
{
    TCustomControl::MouseDown(mouse);
    if (Designing() && mouse.button != Qt::LeftButton)
        return;
    const int index = TabAtPos(mouse.position);
    if (index >= 0 && m_tabData[index].Enabled) {
        if (TabStop() && index == m_tabIndex && !Designing()) {
            SetFocus();
            if (window()->focusWidget() != this)
                return;
        }
        clickTab(index);
    }
    m_mouseDownIndex = index;
}

void TUiCustomTabControl::MouseMove(const TMouse& mouse)
{
    if (!Designing() && (m_hotTrack || m_tabHints))
        trackMouse(mouse.position);
    TCustomControl::MouseMove(mouse);
    const bool holdsTab =
        m_mouseDownIndex >= 0 && m_mouseDownIndex < m_tabData.size() && m_tabData[m_mouseDownIndex].Enabled;
    if (m_allowTabDragging && holdsTab && mouse.held.testFlag(Qt::LeftButton))
        BeginDrag(false);
}

void TUiCustomTabControl::trackMouse(QPoint position)
{
    const int index = TabAtPos(position);
    const bool inRow = index >= 0 || Layout().tabArea().contains(position);
    if (index >= 0 && index == m_hotIndex)
        return;
    if (m_tabHints && (inRow || m_hotIndex >= 0))
        Application().Hints().CancelHint();
    endHotTracking();
    if (m_tabHints && inRow) {
        m_savedHint = Hint();
        SetHint(index >= 0 ? m_tabData[index].Hint : QString());
    }
    if (index >= 0) {
        m_hotIndex = index;
        m_hotTimer.SetEnabled(true);
        update(Layout().tabArea().inflated(1).toQRect());
    }
}

void TUiCustomTabControl::endHotTracking()
{
    m_hotTimer.SetEnabled(false);
    if (assign(m_hotIndex, -1))
        update(Layout().tabArea().inflated(1).toQRect());
    if (const auto hint = std::exchange(m_savedHint, std::nullopt))
        SetHint(*hint);
}

bool TUiCustomTabControl::WantsKey(const QKeyEvent& event) const
{
    return isArrowKey(event.key());
}

void TUiCustomTabControl::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    TCustomControl::KeyDown(key, modifiers);
    const bool backwards = (m_tabOrientation == toLeft) != (m_tabSequence == tsReverse);
    int index = m_tabIndex;
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        const bool fromFirst = (key == Qt::Key_Home) != backwards;
        index = nextSelectable(fromFirst ? 0 : int(m_tabData.size()) - 1, fromFirst ? 1 : -1, false);
    } else if (isArrowKey(key)) {
        const int step = (key == Qt::Key_Right || key == Qt::Key_Down) != backwards ? 1 : -1;
        index = nextSelectable(m_tabIndex < 0 && step < 0 ? -1 : m_tabIndex + step, step, true);
    }
    if (index == m_tabIndex)
        return;
    ForceSelect(index);
    Q_EMIT OnTabClick();
}

bool TUiCustomTabControl::DialogChar(char32_t character)
{
    for (int index = 0; CanFocus() && index < m_tabData.size(); ++index) {
        if (const TUiTabData& tab = m_tabData[index]; !tab.Enabled || !tab.Visible || !IsAccel(character, tab.Caption))
            continue;
        SetFocus();
        if (Focused())
            clickTab(index);
        return true;
    }
    return TCustomControl::DialogChar(character);
}

void TUiCustomTabControl::DragOver(TControl& source, QPoint position, TDragState state, bool& accept)
{
    TCustomControl::DragOver(source, position, state, accept);
    if (!m_allowTabDragging || &source != this)
        return;
    const int index = TabAtPos(position);
    // Each move off the tabs, the one that leaves the control included, starts the first delay again: the row scrolls
    // that long after the pointer has left it.
    if (index < 0) {
        m_dragScrollTimer.SetInterval(dragScrollDelay);
        m_dragScrollTimer.SetEnabled(true);
    }
    accept = index >= 0 && index != m_tabIndex;
    if (state == dsDragLeave) {
        m_dropIndex = -1;
        showDropIndicator(-1);
    } else if (assign(m_dropIndex, index)) {
        showDropIndicator(accept ? index : -1);
    }
}

void TUiCustomTabControl::DragDrop(TControl& source, QPoint position)
{
    if (m_allowTabDragging && &source == this) {
        m_dragScrollTimer.SetEnabled(false);
        m_dropIndex = -1;
        showDropIndicator(-1);
        if (const int index = TabAtPos(position); index >= 0)
            MoveActiveTab(index);
    }
    TCustomControl::DragDrop(source, position);
}

void TUiCustomTabControl::showDropIndicator(int target)
{
    delete m_dropIndicator;
    if (target < 0)
        return;
    const TabLayout& layout = Layout();
    const bool before = (target < m_tabIndex) != layout.settings().reverse;
    const QRect bounds =
        dropIndicatorRect(layout.settings(), layout.tabRect(target, false), layout.fixedDimension(), before).toQRect();
    m_dropIndicator =
        new TUiTabDropIndicator(*window(), m_tabOrientation, bounds.translated(mapTo(window(), QPoint())));
}

void TUiCustomTabControl::scrollTowardsPointer()
{
    // Off during the step, so that one which raises is the last.
    m_dragScrollTimer.SetEnabled(false);
    if (!Dragging())
        return;
    const TabSettings& settings = Layout().settings();
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const int along = settings.horizontal() ? pointer.x() : pointer.y();
    if (along < 0 || along > settings.along(size()))
        ScrollTabs((along > 0) == ((m_tabOrientation == toLeft) == settings.reverse));
    m_dragScrollTimer.SetInterval(dragScrollRepeat);
    m_dragScrollTimer.SetEnabled(true);
}
