#include "controls/tabs/UiPageControl.h"

#include "platform/widgets/graphics/Canvas.h"

#include <QRegularExpression>

TUiPageControl::TUiPageControl(QWidget* parent)
    : TUiCustomTabControl(parent)
{
    SetHeight(150);
}

TUiPageControl::~TUiPageControl()
{
    for (TUiTabSheet* page : std::as_const(m_pages))
        page->m_pageControl = nullptr;
}

void TUiPageControl::SetSaveResources(bool on)
{
    if (assign(m_saveResources, on))
        releaseHiddenPages();
}

void TUiPageControl::InsertPage(TUiTabSheet& page)
{
    m_pages.append(&page);
    page.m_pageControl = this;
    UpdateTabs();
}

void TUiPageControl::RemovePage(TUiTabSheet& page)
{
    if (&page == m_activePage)
        SetActivePage(nullptr);
    m_pages.removeOne(&page);
    page.m_pageControl = nullptr;
    UpdateTabs();
}

void TUiPageControl::movePage(int from, int to)
{
    if (to < 0 || to >= PageCount()) {
        throw EUiTabControlError(QString::asprintf(
            "%d is an invalid PageIndex value. PageIndex must be between 0 and %d", to, PageCount() - 1));
    }
    m_pages.move(from, to);
    UpdateTabs();
    Q_EMIT OnTabOrderChange(from, to);
}

QList<TUiTabSheet*> TUiPageControl::pagesWithTabs() const
{
    QList<TUiTabSheet*> pages = m_pages;
    pages.removeIf([](const TUiTabSheet* page) { return !page->TabVisible(); });
    return pages;
}

TUiTabSheet* TUiPageControl::pageHolding(const QWidget* widget) const
{
    const auto page = std::ranges::find_if(
        m_pages, [&](const QWidget* each) { return each == widget || each->isAncestorOf(widget); });
    return page == m_pages.end() ? nullptr : *page;
}

void TUiPageControl::UpdateTabs()
{
    TUiTabDataList tabs;
    for (const TUiTabSheet* page : pagesWithTabs())
        tabs.append(page->ToTabData());
    SetTabData(std::move(tabs));
    // The page stays the same, so there is nothing to refuse.
    if (m_activePage && m_activePage->TabIndex() != TabIndex())
        ForceSelect(m_activePage->TabIndex());
}

void TUiPageControl::SetActivePage(TUiTabSheet* page)
{
    if (page && page->PageControl() != this)
        return;
    if (Loading()) {
        m_activePage = page;
    } else if (page && page->TabVisible()) {
        SetTabIndex(page->TabIndex());
    } else {
        ChangeActivePage(page);
        SetTabIndex(-1);
        Q_EMIT OnPageChange();
    }
}

void TUiPageControl::SetActivePageIndex(int index)
{
    if (TUiTabSheet* page = m_pages.value(index))
        SetActivePage(page);
    else
        SetTabIndex(-1);
}

void TUiPageControl::ChangeActivePage(TUiTabSheet* page)
{
    TUiTabSheet* previous = m_activePage;
    if (page == previous)
        return;
    const bool hadFocus = previous && pageHolding(window()->focusWidget()) == previous;
    m_activePage = page;
    if (page)
        page->TCustomControl::SetVisible(true);
    if (hadFocus)
        (page && page->CanFocus() ? static_cast<TControl*>(page) : this)->SetFocus();
    if (previous)
        previous->TCustomControl::SetVisible(false);
    releaseHiddenPages();
    if (hadFocus && page)
        page->SelectFirst();
}

void TUiPageControl::releaseHiddenPages()
{
    for (TUiTabSheet* page : std::as_const(m_pages)) {
        if (m_saveResources && !Designing() && page != m_activePage)
            page->destroy();
    }
}

TUiTabSheet* TUiPageControl::FindNextPage(const TUiTabSheet* current, bool forward, bool withTabOnly) const
{
    int start = int(m_pages.indexOf(current));
    if (start < 0)
        start = forward ? PageCount() - 1 : 0;
    for (int step = 1; step <= PageCount(); ++step) {
        TUiTabSheet* page = m_pages[(start + PageCount() + (forward ? step : -step)) % PageCount()];
        if (!withTabOnly || page->TabVisible())
            return page;
    }
    return nullptr;
}

void TUiPageControl::SelectNextPage(bool forward)
{
    if (TUiTabSheet* page = FindNextPage(m_activePage, forward, true))
        SetActivePage(page);
}

void TUiPageControl::ShowControl(TControl& child)
{
    if (auto* page = dynamic_cast<TUiTabSheet*>(&child); page && page != m_activePage)
        SetActivePage(page);
    TUiCustomTabControl::ShowControl(child);
}

void TUiPageControl::HideAllTabs()
{
    for (TUiTabSheet* page : std::as_const(m_pages))
        page->SetTabVisible(false);
}

void TUiPageControl::ShowAllTabs()
{
    for (TUiTabSheet* page : std::as_const(m_pages))
        page->SetTabVisible(true);
}

void TUiPageControl::CloseActiveTab()
{
    const int index = TabIndex();
    delete m_activePage;
    SetTabIndex(std::max(0, index - 1));
}

void TUiPageControl::MoveActiveTab(int newIndex)
{
    if (const TUiTabSheet* target = PageForTab(newIndex); target && m_activePage)
        m_activePage->SetPageIndex(target->PageIndex());
}

void TUiPageControl::Loaded()
{
    TUiCustomTabControl::Loaded();
    const QSignalBlocker quietly(this);
    TUiTabSheet* chosen = m_activePageDefault ? m_activePageDefault : m_activePage;
    m_activePage = nullptr;
    SetTabIndex(-1);
    // The pages' tabs were taken while their properties were still being read: a hint may have come after them.
    UpdateTabs();
    SetActivePage(chosen);
}

QObjectList TUiPageControl::GetChildren() const
{
    return {m_pages.begin(), m_pages.end()};
}

void TUiPageControl::SetUseColoredTabs(bool on)
{
    if (on == UseColoredTabs())
        return;
    TUiCustomTabControl::SetUseColoredTabs(on);
    ColorChanged();
}

void TUiPageControl::ColorChanged()
{
    for (TUiTabSheet* page : UseColoredTabs() ? QList<TUiTabSheet*>() : m_pages)
        page->SetColor(Color());
    InvalidateTabs();
}

void TUiPageControl::DoPaintCardBackground(TCanvas& canvas, int row, const TRect& rect, bool& handled)
{
    TUiCustomTabControl::DoPaintCardBackground(canvas, row, rect, handled);
    if (handled || row != 0 || TabIndex() < 0 || !m_activePage)
        return;
    canvas.FillRect(rect, m_activePage->Color());
    handled = true;
}

bool TUiPageControl::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (TUiCustomTabControl::DialogKey(key, modifiers))
        return true;
    const QWidget* focused = window()->focusWidget();
    const bool ctrlTab = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && modifiers.testFlag(Qt::ControlModifier);
    if (!ctrlTab || (focused != this && !isAncestorOf(focused)))
        return false;
    SelectNextPage(!modifiers.testFlag(Qt::ShiftModifier));
    return true;
}

void TUiPageControl::focusInEvent(QFocusEvent*)
{
    // Later: Qt is still in the middle of giving the focus to this control.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && m_activePage && !m_activePage->TabVisible())
                m_activePage->SelectFirst();
        },
        Qt::QueuedConnection);
}

void TUiPageControl::MouseDown(const TMouse& mouse)
{
    TUiCustomTabControl::MouseDown(mouse);
    const TUiTabSheet* page = PageForTab(TabAtPos(mouse.position));
    TControl* client = page ? page->Controls().value(0) : nullptr;
    if (mouse.button != Qt::LeftButton || !client || client->HostDockSite() != this)
        return;
    if (!mouse.doubleClick)
        client->BeginDrag(false);
    else if (m_dblClickUndocks)
        client->ManualDock(nullptr);
}

void TUiPageControl::GetSiteInfo(TControl& client, bool& canDock)
{
    canDock = client.HostDockSite() != this;
    TUiCustomTabControl::GetSiteInfo(client, canDock);
}

void TUiPageControl::DockClient(TControl& client)
{
    auto* page = new TUiTabSheet(this);
    client.SetParent(page);
    client.SetAlign(alClient);
    DockNotification(client);
    if (client.Visible())
        SetActivePage(page);
}

void TUiPageControl::DockClientLeft(TControl* formerParent)
{
    TUiTabSheet* page = formerParent ? pageHolding(&formerParent->Widget()) : nullptr;
    if (page == m_activePage)
        SelectNextPage(true);
    delete page;
}

void TUiPageControl::DockNotification(TControl& client)
{
    if (TUiTabSheet* page = pageHolding(&client.Widget())) {
        page->SetCaption(client.Caption().section(QRegularExpression("[\r\n]"), 0, 0));
        page->SetTabVisible(client.Visible());
    }
}
