#include "controls/tabs/UiTabSheet.h"

#include "controls/tabs/UiPageControl.h"
#include "platform/widgets/components/Filer.h"

TUiTabSheet::TUiTabSheet(QWidget* parent)
    : TCustomControl(parent)
{
    TCustomControl::SetVisible(false);
    SetAlign(alClient);
    SetPageControl(qobject_cast<TUiPageControl*>(parent));
}

TUiTabSheet::~TUiTabSheet()
{
    if (m_pageControl)
        guarded([this] { m_pageControl->RemovePage(*this); });
}

void TUiTabSheet::SetDisabledIndex(int index)
{
    if (assign(m_disabledIndex, index))
        updateTabs();
}

void TUiTabSheet::SetImageIndex(int index)
{
    if (assign(m_imageIndex, index))
        updateTabs();
}

void TUiTabSheet::SetTabEnabled(bool on)
{
    if (assign(m_tabEnabled, on))
        updateTabs();
}

void TUiTabSheet::SetTabVisible(bool on)
{
    if (assign(m_tabVisible, on))
        updateTabs();
}

void TUiTabSheet::updateTabs()
{
    if (m_pageControl)
        m_pageControl->UpdateTabs();
}

void TUiTabSheet::SetPageControl(TUiPageControl* control)
{
    if (control == m_pageControl)
        return;
    if (m_pageControl)
        m_pageControl->RemovePage(*this);
    SetParent(control);
    if (control)
        control->InsertPage(*this);
}

int TUiTabSheet::PageIndex() const
{
    return m_pageControl ? int(m_pageControl->Pages().indexOf(this)) : -1;
}

void TUiTabSheet::SetPageIndex(int index)
{
    if (m_pageControl)
        m_pageControl->movePage(PageIndex(), index);
}

int TUiTabSheet::TabIndex() const
{
    return m_pageControl ? int(m_pageControl->pagesWithTabs().indexOf(this)) : -1;
}

TUiTabData TUiTabSheet::ToTabData() const
{
    return {Caption(), Color(), m_disabledIndex, m_tabEnabled, Hint(), m_imageIndex, m_tabVisible};
}

void TUiTabSheet::SetVisible(bool)
{
    throw EUiTabControlError("You cannot change the Visible property of a page");
}

void TUiTabSheet::DefineProperties(TFiler& filer)
{
    TCustomControl::DefineProperties(filer);
    for (const char* name : {"Left", "Top", "Width", "Height", "Visible", "TabOrder"})
        filer.storeIf(name, false);
}

void TUiTabSheet::ColorChanged()
{
    if (m_pageControl && Color() != m_pageControl->Color())
        m_pageControl->SetUseColoredTabs(true);
    updateTabs();
    update();
}

void TUiTabSheet::EraseBackground(TCanvas& canvas)
{
    bool handled = false;
    Q_EMIT OnPaintBackground(canvas, ClientRect(), handled);
    if (!handled)
        TCustomControl::EraseBackground(canvas);
}

void TUiTabSheet::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        guarded([this] { Q_EMIT OnShow(); });
}

void TUiTabSheet::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        guarded([this] { Q_EMIT OnHide(); });
}
