#pragma once

#include "controls/tabs/TabTypes.h"
#include "platform/widgets/controls/CustomControl.h"

class TUiPageControl;

/// A page of a page control, which it joins when that is its parent. Only the page control shows and hides it.
class TUiTabSheet : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex STORED false)
    Q_PROPERTY(int DisabledIndex READ DisabledIndex WRITE SetDisabledIndex)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(bool TabEnabled READ TabEnabled WRITE SetTabEnabled)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)

public:
    explicit TUiTabSheet(QWidget* parent = nullptr);
    ~TUiTabSheet() override;

    int DisabledIndex() const { return m_disabledIndex; }
    void SetDisabledIndex(int index);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    bool TabEnabled() const { return m_tabEnabled; }
    void SetTabEnabled(bool on);
    bool TabVisible() const { return m_tabVisible; }
    void SetTabVisible(bool on);

    TUiPageControl* PageControl() const { return m_pageControl; }
    void SetPageControl(TUiPageControl* control);
    /// Among the pages, and among the tabs; -1 without a page control, or without a tab.
    int PageIndex() const;
    void SetPageIndex(int index);
    int TabIndex() const;
    TUiTabData ToTabData() const;

    void SetVisible(bool visible) override;
    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    void OnPaintBackground(TCanvas& canvas, const TRect& rect, bool& handled);
    void OnShow();
    void OnHide();

protected:
    void TextChanged() override { updateTabs(); }
    void ColorChanged() override;
    void EraseBackground(TCanvas& canvas) override;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class TUiPageControl;

    void updateTabs();

    int m_disabledIndex = -1;
    int m_imageIndex = -1;
    bool m_tabEnabled = true;
    bool m_tabVisible = true;
    TUiPageControl* m_pageControl = nullptr;
};
