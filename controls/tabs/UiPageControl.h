#pragma once

#include "controls/tabs/UiCustomTabControl.h"
#include "controls/tabs/UiTabSheet.h"

/// A stack of pages with a tab for each that wants one. Exactly the active page is visible. As a dock site it gives
/// each client a page.
class TUiPageControl : public TUiCustomTabControl {
    Q_OBJECT
    Q_PROPERTY(bool DockSite READ DockSite WRITE SetDockSite)
    Q_PROPERTY(TUiTabSheet* ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(TUiTabSheet* ActivePageDefault READ ActivePageDefault WRITE SetActivePageDefault)
    Q_PROPERTY(bool SaveResources READ SaveResources WRITE SetSaveResources)
    Q_PROPERTY(bool DblClickUndocks READ DblClickUndocks WRITE SetDblClickUndocks)

public:
    explicit TUiPageControl(QWidget* parent = nullptr);
    ~TUiPageControl() override;

    TUiTabSheet* ActivePage() const { return m_activePage; }
    void SetActivePage(TUiTabSheet* page);
    /// If set, it is the active page after loading.
    TUiTabSheet* ActivePageDefault() const { return m_activePageDefault; }
    void SetActivePageDefault(TUiTabSheet* value) { m_activePageDefault = value; }
    /// Lets hidden pages give up what the window system holds for them.
    bool SaveResources() const { return m_saveResources; }
    void SetSaveResources(bool on);
    bool DblClickUndocks() const { return m_dblClickUndocks; }
    void SetDblClickUndocks(bool on) { m_dblClickUndocks = on; }

    const QList<TUiTabSheet*>& Pages() const { return m_pages; }
    int PageCount() const { return int(m_pages.size()); }
    TUiTabSheet* PageForTab(int index) const { return pagesWithTabs().value(index); }
    int ActivePageIndex() const { return m_activePage ? m_activePage->PageIndex() : -1; }
    void SetActivePageIndex(int index);
    /// Wraps around; null if there is no such page.
    TUiTabSheet* FindNextPage(const TUiTabSheet* current, bool forward, bool withTabOnly) const;
    void SelectNextPage(bool forward);
    void HideAllTabs();
    void ShowAllTabs();
    void UpdateTabs();

    void SetUseColoredTabs(bool on) override;
    void DoPaintCardBackground(TCanvas& canvas, int row, const TRect& rect, bool& handled) override;
    QObjectList GetChildren() const override;

protected:
    void TabSelected() override { ChangeActivePage(PageForTab(TabIndex())); }
    void CloseActiveTab() override;
    void MoveActiveTab(int newIndex) override;

    void ShowControl(TControl& child) override;
    void Loaded() override;
    void ColorChanged() override;
    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    void MouseDown(const TMouse& mouse) override;
    void GetSiteInfo(TControl& client, bool& canDock) override;
    void DockClient(TControl& client) override;
    void DockClientLeft(TControl* formerParent) override;
    void DockNotification(TControl& client) override;

    void focusInEvent(QFocusEvent* event) override;

private:
    friend class TUiTabSheet;

    void InsertPage(TUiTabSheet& page);
    void RemovePage(TUiTabSheet& page);
    void movePage(int from, int to);
    void ChangeActivePage(TUiTabSheet* page);
    QList<TUiTabSheet*> pagesWithTabs() const;
    TUiTabSheet* pageHolding(const QWidget* widget) const;
    void releaseHiddenPages();

    QPointer<TUiTabSheet> m_activePage;
    QPointer<TUiTabSheet> m_activePageDefault;
    bool m_saveResources = false;
    bool m_dblClickUndocks = true;
    QList<TUiTabSheet*> m_pages;
};
