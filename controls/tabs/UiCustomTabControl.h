#pragma once

#include "controls/tabs/TabLayout.h"
#include "controls/tabs/UiTabRegionCache.h"
#include "platform/widgets/components/Timer.h"
#include "platform/widgets/controls/CustomControl.h"
#include "platform/widgets/graphics/ImageList.h"

class TUiTabDropIndicator;

/// A row, or several, of tabs along one side of a card. A descendant supplies the tabs and what they show.
class TUiCustomTabControl : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int FixedDimension READ FixedDimension WRITE SetFixedDimension)
    Q_PROPERTY(bool AlignTabs READ AlignTabs WRITE SetAlignTabs)
    Q_PROPERTY(bool AllowTabDragging READ AllowTabDragging WRITE SetAllowTabDragging)
    Q_PROPERTY(TColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(bool ParentBackgroundColor READ ParentBackgroundColor WRITE SetParentBackgroundColor)
    Q_PROPERTY(bool BoldCurrentTab READ BoldCurrentTab WRITE SetBoldCurrentTab)
    Q_PROPERTY(bool UseColoredTabs READ UseColoredTabs WRITE SetUseColoredTabs)
    Q_PROPERTY(int CutCornerSize READ CutCornerSize WRITE SetCutCornerSize)
    Q_PROPERTY(TColor FlatColor READ FlatColor WRITE SetFlatColor)
    Q_PROPERTY(int FlatColorAdjustment READ FlatColorAdjustment WRITE SetFlatColorAdjustment)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(TColor HotTrackColor READ HotTrackColor WRITE SetHotTrackColor)
    Q_PROPERTY(TUiTabHotTrackColorSource HotTrackColorSource READ HotTrackColorSource WRITE SetHotTrackColorSource)
    Q_PROPERTY(TUiHotTrackColorType HotTrackColorType READ HotTrackColorType WRITE SetHotTrackColorType)
    Q_PROPERTY(TUiTabHotTrackStyle HotTrackStyle READ HotTrackStyle WRITE SetHotTrackStyle)
    Q_PROPERTY(TUiHorizontalAlignment ImageAlignment READ ImageAlignment WRITE SetImageAlignment)
    Q_PROPERTY(TUiVerticalAlignment ImageAlignmentVertical READ ImageAlignmentVertical WRITE SetImageAlignmentVertical)
    Q_PROPERTY(int ImageMargin READ ImageMargin WRITE SetImageMargin)
    Q_PROPERTY(TUiImagePosition ImagePosition READ ImagePosition WRITE SetImagePosition)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(int RowIndent READ RowIndent WRITE SetRowIndent)
    Q_PROPERTY(int RowOverlap READ RowOverlap WRITE SetRowOverlap)
    Q_PROPERTY(bool ShowCardFrame READ ShowCardFrame WRITE SetShowCardFrame)
    Q_PROPERTY(bool ShowCloseButton READ ShowCloseButton WRITE SetShowCloseButton)
    Q_PROPERTY(bool ShowCloseButtonOnActiveTab READ ShowCloseButtonOnActiveTab WRITE SetShowCloseButtonOnActiveTab)
    Q_PROPERTY(bool ShowMenuButton READ ShowMenuButton WRITE SetShowMenuButton)
    Q_PROPERTY(bool ShowFocusRect READ ShowFocusRect WRITE SetShowFocusRect)
    Q_PROPERTY(bool ShowFullFrame READ ShowFullFrame WRITE SetShowFullFrame)
    Q_PROPERTY(bool ShowShadow READ ShowShadow WRITE SetShowShadow)
    Q_PROPERTY(bool SoftCorners READ SoftCorners WRITE SetSoftCorners)
    Q_PROPERTY(TUiTabColors TabColors READ TabColors WRITE SetTabColors)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE SetTabHeight)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)
    Q_PROPERTY(bool TabHints READ TabHints WRITE SetTabHints)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex)
    Q_PROPERTY(TUiTabOrientation TabOrientation READ TabOrientation WRITE SetTabOrientation)
    Q_PROPERTY(int TabOverlap READ TabOverlap WRITE SetTabOverlap)
    Q_PROPERTY(TUiTabSequence TabSequence READ TabSequence WRITE SetTabSequence)
    Q_PROPERTY(TUiTabStyle TabStyle READ TabStyle WRITE SetTabStyle)
    Q_PROPERTY(TUiHorizontalAlignment TextAlignment READ TextAlignment WRITE SetTextAlignment)
    Q_PROPERTY(TUiVerticalAlignment TextAlignmentVertical READ TextAlignmentVertical WRITE SetTextAlignmentVertical)
    Q_PROPERTY(TUiTextColors TextColors READ TextColors WRITE SetTextColors)
    Q_PROPERTY(TOrientation TextOrientation READ TextOrientation WRITE SetTextOrientation)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool UseGradients READ UseGradients WRITE SetUseGradients)

public:
    explicit TUiCustomTabControl(QWidget* parent = nullptr);
    ~TUiCustomTabControl() override;

    bool AlignTabs() const { return m_alignTabs; }
    void SetAlignTabs(bool on);
    bool AllowTabDragging() const { return m_allowTabDragging; }
    void SetAllowTabDragging(bool on) { m_allowTabDragging = on; }
    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor color);
    bool ParentBackgroundColor() const { return m_parentBackgroundColor; }
    void SetParentBackgroundColor(bool on);
    bool BoldCurrentTab() const { return m_boldCurrentTab; }
    void SetBoldCurrentTab(bool on);
    bool UseColoredTabs() const { return m_useColoredTabs; }
    virtual void SetUseColoredTabs(bool on);
    int CutCornerSize() const { return m_cutCornerSize; }
    void SetCutCornerSize(int size);
    TColor FlatColor() const { return m_flatColor; }
    void SetFlatColor(TColor color);
    int FlatColorAdjustment() const { return m_flatColorAdjustment; }
    void SetFlatColorAdjustment(int adjustment);
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool on);
    TColor HotTrackColor() const { return m_hotTrackColor; }
    void SetHotTrackColor(TColor color);
    TUiTabHotTrackColorSource HotTrackColorSource() const { return m_hotTrackColorSource; }
    void SetHotTrackColorSource(TUiTabHotTrackColorSource source);
    TUiHotTrackColorType HotTrackColorType() const { return m_hotTrackColorType; }
    void SetHotTrackColorType(TUiHotTrackColorType type);
    TUiTabHotTrackStyle HotTrackStyle() const { return m_hotTrackStyle; }
    void SetHotTrackStyle(TUiTabHotTrackStyle style);
    TUiHorizontalAlignment ImageAlignment() const { return m_imageAlignment; }
    void SetImageAlignment(TUiHorizontalAlignment alignment);
    TUiVerticalAlignment ImageAlignmentVertical() const { return m_imageAlignmentVertical; }
    void SetImageAlignmentVertical(TUiVerticalAlignment vertical);
    int ImageMargin() const { return m_imageMargin; }
    void SetImageMargin(int margin);
    TUiImagePosition ImagePosition() const { return m_imagePosition; }
    void SetImagePosition(TUiImagePosition position);
    int Margin() const { return m_margin; }
    void SetMargin(int margin);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);
    int RowIndent() const { return m_rowIndent; }
    void SetRowIndent(int indent);
    int RowOverlap() const { return m_rowOverlap; }
    void SetRowOverlap(int overlap);
    /// Off, the control is a bare strip of tabs.
    bool ShowCard() const { return m_showCard; }
    void SetShowCard(bool on);
    bool ShowCardFrame() const { return m_showCardFrame; }
    void SetShowCardFrame(bool on);
    bool ShowCloseButton() const { return m_showCloseButton; }
    void SetShowCloseButton(bool on);
    bool ShowCloseButtonOnActiveTab() const { return m_showCloseButtonOnActiveTab; }
    void SetShowCloseButtonOnActiveTab(bool on);
    bool ShowMenuButton() const { return m_showMenuButton; }
    void SetShowMenuButton(bool on);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void SetShowFocusRect(bool on);
    bool ShowFullFrame() const { return m_showFullFrame; }
    void SetShowFullFrame(bool on);
    bool ShowShadow() const { return m_showShadow; }
    void SetShowShadow(bool on);
    bool SoftCorners() const { return m_softCorners; }
    void SetSoftCorners(bool on);
    TUiTabColors TabColors() const { return m_tabColors; }
    void SetTabColors(TUiTabColors colors);
    /// 0 fits what the tabs show, and so for the width.
    int TabHeight() const { return m_tabHeight; }
    void SetTabHeight(int height);
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width);
    bool TabHints() const { return m_tabHints; }
    void SetTabHints(bool on);
    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int index);
    TUiTabOrientation TabOrientation() const { return m_tabOrientation; }
    void SetTabOrientation(TUiTabOrientation orientation);
    int TabOverlap() const { return m_tabOverlap; }
    void SetTabOverlap(int overlap);
    TUiTabSequence TabSequence() const { return m_tabSequence; }
    void SetTabSequence(TUiTabSequence sequence);
    TUiTabStyle TabStyle() const { return m_tabStyle; }
    void SetTabStyle(TUiTabStyle style);
    TUiHorizontalAlignment TextAlignment() const { return m_textAlignment; }
    void SetTextAlignment(TUiHorizontalAlignment alignment);
    TUiVerticalAlignment TextAlignmentVertical() const { return m_textAlignmentVertical; }
    void SetTextAlignmentVertical(TUiVerticalAlignment vertical);
    TUiTextColors TextColors() const { return m_textColors; }
    void SetTextColors(TUiTextColors colors);
    TOrientation TextOrientation() const { return m_textOrientation; }
    void SetTextOrientation(TOrientation orientation);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    bool UseGradients() const { return m_useGradients; }
    void SetUseGradients(bool on);

    TImageList* Images() const { return m_images.get(); }
    void SetImages(TImageList* images);
    /// The depth of one row. A stored value stands only until the tabs have been measured.
    int FixedDimension() const { return Loading() ? m_storedFixedDimension : Layout().fixedDimension(); }
    void SetFixedDimension(int depth) { m_storedFixedDimension = depth; }
    void SetRegionCacheSize(int size);

    const TUiTabDataList& TabData() const { return m_tabData; }
    /// Worked out anew if anything has changed.
    const TabLayout& Layout() const;
    TRect GetTabRect(int index) const { return Layout().tabRect(index, index == m_tabIndex); }
    QRegion TabRegion(int index) const;
    TColor FrameColor() const;
    /// The tab under the mouse, and the one that a dragged tab would be dropped on; -1 for none.
    int HotIndex() const { return m_hotIndex; }
    int DropIndex() const { return m_dropIndex; }

    // Interaction (UiCustomTabControlInput.cpp)

    /// Whether the tab can be selected, which `OnChanging` is asked too.
    bool CanChange(int index);
    int TabAtPos(QPoint position) const;
    void ScrollTabs(bool forward);
    bool UpRightScrollsForward() const { return (m_tabOrientation == toRight) == (m_tabSequence == tsReverse); }
    void CloseActiveTabIfAllowed();

    virtual void DoPaintCardBackground(TCanvas& canvas, int row, const TRect& rect, bool& handled);
    void DefineProperties(TFiler& filer) override;

Q_SIGNALS:
    void OnChanging(int newIndex, bool& allowChange);
    void OnChange();
    void OnPageChange();
    void OnTabClick();
    void OnClose(bool& allowClose);
    void OnTabOrderChange(int oldIndex, int newIndex);
    void OnScrolledTabs();
    void OnGetTextColor(int index, TUiTextStyle style, TColor& color, bool& handled);
    void OnPaintBackground(TCanvas& canvas, const TRect& rect, bool& handled);
    void OnPaintCardBackground(TCanvas& canvas, int row, const TRect& rect, bool& handled);
    void OnPaintTabBackground(TCanvas& canvas, int index, const TRect& rect, bool& handled);

protected:
    void SetTabData(TUiTabDataList tabs);
    /// Selects a tab without asking.
    void ForceSelect(int index);
    void InvalidateTabs() { update(); }
    void SetLayoutDirty();

    /// While this holds, a new tab index is only stored.
    virtual bool IsTabIndexFrozen() const { return false; }
    /// A tab has been selected, perhaps the same one; the events follow.
    virtual void TabSelected() {}
    virtual void CloseActiveTab() = 0;
    virtual void MoveActiveTab(int newIndex) = 0;

    void Loaded() override;
    void Resize() override;
    void FontChanged() override { SetLayoutDirty(); }
    void ParentColorChanged() override;
    void ParentChanged() override { ParentColorChanged(); }
    void AdjustClientRect(TRect& rect) const override { rect = Layout().contentRect(); }
    void AlignControls(TRect rect) override;
    void EraseBackground(TCanvas&) override {}
    void Paint(TCanvas& canvas) override;

    void MouseDown(const TMouse& mouse) override;
    void MouseMove(const TMouse& mouse) override;
    bool WantsKey(const QKeyEvent& event) const override;
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(char32_t character) override;
    void DragOver(TControl& source, QPoint position, TDragState state, bool& accept) override;
    void DragDrop(TControl& source, QPoint position) override;

    bool event(QEvent* event) override;

private:
    void setSize(int& field, int value);
    void useTurnableFont();
    QSize contentSize(const TUiTabData& tab) const;
    void repairSelection();
    void placeButtons();
    template <typename Button>
    Button* placeButton(bool shown, const TRect& bounds);

    void clickTab(int index);
    /// The first tab from there on that can be selected, or the selected one.
    int nextSelectable(int from, int step, bool wraps);
    void trackMouse(QPoint position);
    void endHotTracking();
    void scrollTowardsPointer();
    /// Marks the tab that a dragged one would be dropped on, or nothing for -1.
    void showDropIndicator(int target);

    bool m_alignTabs = false;
    bool m_allowTabDragging = false;
    TColor m_backgroundColor = clBtnFace;
    bool m_parentBackgroundColor = true;
    bool m_boldCurrentTab = false;
    bool m_useColoredTabs = false;
    int m_cutCornerSize = 6;
    TColor m_flatColor = clBtnShadow;
    int m_flatColorAdjustment = 0;
    bool m_hotTrack = true;
    TColor m_hotTrackColor = TColor(0x149BF0);
    TUiTabHotTrackColorSource m_hotTrackColorSource = htcsTabColor;
    TUiHotTrackColorType m_hotTrackColorType = htctActual;
    TUiTabHotTrackStyle m_hotTrackStyle = htsTab;
    TUiHorizontalAlignment m_imageAlignment = haCenter;
    TUiVerticalAlignment m_imageAlignmentVertical = vaCenter;
    int m_imageMargin = 2;
    TUiImagePosition m_imagePosition = ipLeft;
    int m_margin = 0;
    bool m_multiLine = false;
    int m_rowIndent = 5;
    int m_rowOverlap = 5;
    bool m_showCard = true;
    bool m_showCardFrame = true;
    bool m_showCloseButton = false;
    bool m_showCloseButtonOnActiveTab = false;
    bool m_showMenuButton = false;
    bool m_showFocusRect = true;
    bool m_showFullFrame = true;
    bool m_showShadow = true;
    bool m_softCorners = false;
    TUiTabColors m_tabColors;
    int m_tabHeight = 0;
    int m_tabWidth = 0;
    bool m_tabHints = false;
    int m_tabIndex = -1;
    TUiTabOrientation m_tabOrientation = toTop;
    int m_tabOverlap = -1;
    TUiTabSequence m_tabSequence = tsStandard;
    TUiTabStyle m_tabStyle = tsSingleSlant;
    TUiHorizontalAlignment m_textAlignment = haCenter;
    TUiVerticalAlignment m_textAlignmentVertical = vaCenter;
    TUiTextColors m_textColors;
    TOrientation m_textOrientation = orHorizontal;
    bool m_transparent = false;
    bool m_useGradients = true;
    TUiTabDataList m_tabData;
    TImageListLink m_images{[this] { SetLayoutDirty(); }};
    int m_storedFixedDimension = 0;

    mutable TabLayout m_layout;
    mutable TUiTabRegionCache m_regionCache;
    mutable bool m_layoutDirty = true;

    bool m_forceSelect = false;
    int m_hotIndex = -1;
    int m_mouseDownIndex = -1;
    int m_dropIndex = -1;
    /// A child of the window, which goes with the control.
    QPointer<TUiTabDropIndicator> m_dropIndicator;
    /// The control's own hint, while a tab's stands in for it.
    std::optional<QString> m_savedHint;
    TTimer m_hotTimer;
    TTimer m_dragScrollTimer;
};
