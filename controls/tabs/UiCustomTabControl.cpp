#include "controls/tabs/UiCustomTabControl.h"

#include "controls/common/UiColors.h"
#include "controls/common/UiServices.h"
#include "controls/tabs/TabPainter.h"
#include "controls/tabs/TabParts.h"
#include "controls/tabs/UiTabButtons.h"
#include "controls/tabs/UiTabDropIndicator.h"
#include "platform/widgets/components/Filer.h"

#include <QCoreApplication>

TUiCustomTabControl::TUiCustomTabControl(QWidget* parent)
    : TCustomControl(parent)
{
    m_hotTimer.SetEnabled(false);
    m_hotTimer.SetInterval(60);
    connect(&m_hotTimer, &TTimer::OnTimer, this, [this] {
        if (TabAtPos(mapFromGlobal(QCursor::pos())) < 0)
            endHotTracking();
    });
    m_dragScrollTimer.SetEnabled(false);
    connect(&m_dragScrollTimer, &TTimer::OnTimer, this, &TUiCustomTabControl::scrollTowardsPointer);

    SetSize(300, 100);
    SetTabStop(true);
    TUiCustomTabControl::ParentColorChanged();
}

TUiCustomTabControl::~TUiCustomTabControl()
{
    delete m_dropIndicator;
}

void TUiCustomTabControl::SetAlignTabs(bool on)
{
    if (assign(m_alignTabs, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetBackgroundColor(TColor color)
{
    if (!assign(m_backgroundColor, color))
        return;
    m_parentBackgroundColor = false;
    InvalidateTabs();
}

void TUiCustomTabControl::SetParentBackgroundColor(bool on)
{
    if (assign(m_parentBackgroundColor, on))
        ParentColorChanged();
}

void TUiCustomTabControl::SetBoldCurrentTab(bool on)
{
    if (assign(m_boldCurrentTab, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetUseColoredTabs(bool on)
{
    if (assign(m_useColoredTabs, on))
        InvalidateTabs();
}

void TUiCustomTabControl::SetFlatColor(TColor color)
{
    if (assign(m_flatColor, color))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetFlatColorAdjustment(int adjustment)
{
    if (assign(m_flatColorAdjustment, adjustment))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetHotTrack(bool on)
{
    if (assign(m_hotTrack, on))
        endHotTracking();
}

void TUiCustomTabControl::SetHotTrackColor(TColor color)
{
    if (assign(m_hotTrackColor, color))
        InvalidateTabs();
}

void TUiCustomTabControl::SetHotTrackColorSource(TUiTabHotTrackColorSource source)
{
    if (assign(m_hotTrackColorSource, source))
        InvalidateTabs();
}

void TUiCustomTabControl::SetHotTrackColorType(TUiHotTrackColorType type)
{
    if (assign(m_hotTrackColorType, type))
        InvalidateTabs();
}

void TUiCustomTabControl::SetHotTrackStyle(TUiTabHotTrackStyle style)
{
    if (assign(m_hotTrackStyle, style))
        InvalidateTabs();
}

void TUiCustomTabControl::SetImageAlignment(TUiHorizontalAlignment alignment)
{
    if (assign(m_imageAlignment, alignment))
        InvalidateTabs();
}

void TUiCustomTabControl::SetImageAlignmentVertical(TUiVerticalAlignment vertical)
{
    if (assign(m_imageAlignmentVertical, vertical))
        InvalidateTabs();
}

void TUiCustomTabControl::SetImagePosition(TUiImagePosition position)
{
    if (assign(m_imagePosition, position))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetMultiLine(bool on)
{
    if (assign(m_multiLine, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowCard(bool on)
{
    if (assign(m_showCard, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowCardFrame(bool on)
{
    if (assign(m_showCardFrame, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowCloseButton(bool on)
{
    if (assign(m_showCloseButton, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowCloseButtonOnActiveTab(bool on)
{
    if (assign(m_showCloseButtonOnActiveTab, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowMenuButton(bool on)
{
    if (assign(m_showMenuButton, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowFocusRect(bool on)
{
    if (assign(m_showFocusRect, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetShowFullFrame(bool on)
{
    if (!assign(m_showFullFrame, on))
        return;
    m_showShadow &= on;
    SetLayoutDirty();
}

void TUiCustomTabControl::SetShowShadow(bool on)
{
    if (!assign(m_showShadow, on))
        return;
    m_showFullFrame |= on;
    SetLayoutDirty();
}

void TUiCustomTabControl::SetSoftCorners(bool on)
{
    if (assign(m_softCorners, on))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetTabColors(TUiTabColors colors)
{
    if (assign(m_tabColors, colors))
        InvalidateTabs();
}

void TUiCustomTabControl::SetTabHints(bool on)
{
    if (assign(m_tabHints, on))
        endHotTracking();
}

void TUiCustomTabControl::SetTabOrientation(TUiTabOrientation orientation)
{
    if (assign(m_tabOrientation, orientation))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetTabOverlap(int overlap)
{
    if (assign(m_tabOverlap, overlap))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetTabSequence(TUiTabSequence sequence)
{
    if (assign(m_tabSequence, sequence))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetTabStyle(TUiTabStyle style)
{
    if (assign(m_tabStyle, style))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetTextAlignment(TUiHorizontalAlignment alignment)
{
    if (assign(m_textAlignment, alignment))
        InvalidateTabs();
}

void TUiCustomTabControl::SetTextAlignmentVertical(TUiVerticalAlignment vertical)
{
    if (assign(m_textAlignmentVertical, vertical))
        InvalidateTabs();
}

void TUiCustomTabControl::SetTextColors(TUiTextColors colors)
{
    if (assign(m_textColors, colors))
        InvalidateTabs();
}

void TUiCustomTabControl::SetTextOrientation(TOrientation orientation)
{
    if (!assign(m_textOrientation, orientation))
        return;
    useTurnableFont();
    SetLayoutDirty();
}

void TUiCustomTabControl::SetTransparent(bool on)
{
    if (assign(m_transparent, on))
        InvalidateTabs();
}

void TUiCustomTabControl::SetUseGradients(bool on)
{
    if (assign(m_useGradients, on))
        InvalidateTabs();
}

void TUiCustomTabControl::setSize(int& field, int value)
{
    if (value >= 0 && assign(field, value))
        SetLayoutDirty();
}

void TUiCustomTabControl::SetCutCornerSize(int size)
{
    setSize(m_cutCornerSize, size);
}

void TUiCustomTabControl::SetImageMargin(int margin)
{
    setSize(m_imageMargin, margin);
}

void TUiCustomTabControl::SetMargin(int margin)
{
    setSize(m_margin, margin);
}

void TUiCustomTabControl::SetRowIndent(int indent)
{
    setSize(m_rowIndent, indent);
}

void TUiCustomTabControl::SetRowOverlap(int overlap)
{
    setSize(m_rowOverlap, overlap);
}

void TUiCustomTabControl::SetTabHeight(int height)
{
    setSize(m_tabHeight, height);
}

void TUiCustomTabControl::SetTabWidth(int width)
{
    setSize(m_tabWidth, width);
}

void TUiCustomTabControl::SetImages(TImageList* images)
{
    if (images != m_images.get())
        m_images.set(images);
}

void TUiCustomTabControl::SetRegionCacheSize(int size)
{
    if (size == -1 || size > 0)
        m_regionCache.SetCapacity(size);
}

void TUiCustomTabControl::SetTabData(TUiTabDataList tabs)
{
    m_tabData = std::move(tabs);
    SetLayoutDirty();
}

void TUiCustomTabControl::useTurnableFont()
{
    if (Loading() || m_textOrientation != orVertical || IsTrueTypeFont(Font()))
        return;
    TFont turnable = Font();
    turnable.Name = "Verdana";
    SetFont(turnable);
}

void TUiCustomTabControl::DefineProperties(TFiler& filer)
{
    TCustomControl::DefineProperties(filer);
    filer.storeIf("BackgroundColor", !m_parentBackgroundColor);
    filer.storeAlways("FixedDimension");
}

void TUiCustomTabControl::Loaded()
{
    useTurnableFont();
    SetLayoutDirty();
}

void TUiCustomTabControl::Resize()
{
    TCustomControl::Resize();
    InvalidateTabs();
}

void TUiCustomTabControl::ParentColorChanged()
{
    TCustomControl::ParentColorChanged();
    if (m_parentBackgroundColor && Parent() && assign(m_backgroundColor, Parent()->Color()))
        InvalidateTabs();
}

// Several changes cost one layout: it is made when it is next needed, at the latest for this event.
void TUiCustomTabControl::SetLayoutDirty()
{
    m_layoutDirty = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    InvalidateTabs();
}

bool TUiCustomTabControl::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && !Loading())
        guarded([this] { repairSelection(); });
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        InvalidateTabs();
    return TCustomControl::event(event);
}

QSize TUiCustomTabControl::contentSize(const TUiTabData& tab) const
{
    TFont font = Font();
    if (m_boldCurrentTab)
        font.Style |= fsBold;
    const bool turned = m_textOrientation == orVertical;
    const bool wide = m_tabStyle == tsRoundCorners || m_tabStyle == tsSquareCorners;
    QSize text = tab.Caption.isEmpty() ? QSize(0, 0) : MeasureText(font, tab.Caption, 0, Qt::TextShowMnemonic);
    QSize least(TextWidth(font, wide ? "AAA" : "A"), font.toQFont().pixelSize());
    if (turned) {
        text.transpose();
        least.transpose();
    }

    const QSize image = Images() && tab.ImageIndex != -1 ? Images()->Size() : QSize(0, 0);
    QSize size = m_imagePosition == ipStretch ? text : text.expandedTo(image);
    if (m_imagePosition == ipLeft || m_imagePosition == ipRight)
        size.setWidth(m_imageMargin + image.width() + text.width());
    else if (m_imagePosition == ipTop || m_imagePosition == ipBottom)
        size.setHeight(m_imageMargin + image.height() + text.height());
    size = size.expandedTo(least);

    if (const bool horizontal = m_tabOrientation == toTop || m_tabOrientation == toBottom;
        m_showCloseButtonOnActiveTab && horizontal != turned)
        (horizontal ? size.rwidth() : size.rheight()) += activeCloseRoom;
    return size;
}

const TabLayout& TUiCustomTabControl::Layout() const
{
    if (!std::exchange(m_layoutDirty, false) && m_layout.settings().size == size())
        return m_layout;
    QList<std::optional<QSize>> contents;
    for (const TUiTabData& tab : m_tabData)
        contents.append(tab.Visible ? std::optional(contentSize(tab)) : std::nullopt);

    const int firstIndex = m_layout.firstIndex();
    m_layout = TabLayout({size(),
                          m_tabStyle,
                          m_tabOrientation,
                          m_tabSequence == tsReverse,
                          m_textOrientation == orVertical,
                          m_multiLine,
                          m_alignTabs,
                          m_softCorners,
                          m_showCard,
                          m_showCardFrame,
                          m_showFullFrame,
                          m_showShadow,
                          m_showCloseButton,
                          m_showMenuButton,
                          m_margin,
                          m_rowIndent,
                          m_rowOverlap,
                          m_tabOverlap,
                          m_tabWidth,
                          m_tabHeight,
                          m_cutCornerSize,
                          TextHeight(Font())},
                         contents);
    m_layout.startAt(firstIndex);
    if (m_multiLine)
        m_layout.reveal(m_tabIndex);
    m_regionCache.Clear();
    return m_layout;
}

QRegion TUiCustomTabControl::TabRegion(int index) const
{
    const TRect rect = GetTabRect(index);
    if (!m_regionCache.Find(rect))
        m_regionCache.Add(rect, QRegion(m_layout.tabShape(index, index == m_tabIndex)));
    return *m_regionCache.Find(rect);
}

TColor TUiCustomTabControl::FrameColor() const
{
    return ShiftLuminance(m_flatColor, m_flatColorAdjustment);
}

/// Makes the button when it is first shown, and then returns it to be wired.
template <typename Button>
Button* TUiCustomTabControl::placeButton(bool shown, const TRect& bounds)
{
    const QString name = Button::staticMetaObject.className();
    auto* button = findChild<Button*>(name, Qt::FindDirectChildrenOnly);
    const bool isNew = shown && !button;
    if (isNew) {
        button = new Button(*this);
        button->setObjectName(name);
    }
    if (button) {
        button->SetFrameColor(FrameColor());
        button->SetBounds(bounds);
        button->SetVisible(shown);
        button->setVisible(shown);
        button->update();
    }
    return isNew ? button : nullptr;
}

void TUiCustomTabControl::placeButtons()
{
    const TabLayout& layout = Layout();
    const bool closable =
        m_showCloseButtonOnActiveTab && layout.isFullyVisible(m_tabIndex) && layout.settings().textRunsAlong();
    const TRect inTab =
        closable ? activeCloseRect(layout.settings(), layout.tabContent(m_tabIndex, true, m_showFocusRect)) : TRect();
    for (const TUiTabControlCloseButton* made : std::initializer_list<TUiTabControlCloseButton*>{
             placeButton<TUiTabControlCloseButton>(m_showCloseButton, layout.closeButtonRect()),
             placeButton<TUiActiveTabCloseButton>(closable, inTab)}) {
        if (made)
            connect(made, &TUiTabControlCloseButton::OnClose, this, &TUiCustomTabControl::CloseActiveTabIfAllowed);
    }
    placeButton<TUiTabMenuButton>(m_showMenuButton, layout.menuButtonRect());

    if (const auto* made = placeButton<TUiTabScroller>(layout.scrollMode(), layout.scrollerRect())) {
        connect(made, &TUiTabScroller::OnUpRightClick, this, [this] { ScrollTabs(UpRightScrollsForward()); });
        connect(made, &TUiTabScroller::OnDownLeftClick, this, [this] { ScrollTabs(!UpRightScrollsForward()); });
    }
    if (auto* scroller = findChild<TUiTabScroller*>(QString(), Qt::FindDirectChildrenOnly))
        scroller->SetOrientation(layout.settings().horizontal() ? orHorizontal : orVertical);
}

void TUiCustomTabControl::AlignControls(TRect rect)
{
    placeButtons();
    TCustomControl::AlignControls(rect);
}

void TUiCustomTabControl::Paint(TCanvas& canvas)
{
    TabPainter(*this, canvas).paint();
}

void TUiCustomTabControl::DoPaintCardBackground(TCanvas& canvas, int row, const TRect& rect, bool& handled)
{
    Q_EMIT OnPaintCardBackground(canvas, row, rect, handled);
}
