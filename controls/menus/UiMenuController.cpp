#include "controls/menus/UiMenuController.h"

#include "controls/common/UiOldPropReader.h"
#include "controls/common/UiServices.h"
#include "controls/drawing/UiBorders.h"
#include "controls/drawing/UiGradients.h"
#include "platform/system/SystemFacts.h"
#include "platform/widgets/graphics/ClassicParts.h"
#include "platform/widgets/graphics/Themes.h"
#include "platform/widgets/menus/Menu.h"

namespace {

/// In the bar itself, and not in one of its drop-down menus.
bool isInMenuBar(const TMenuItem& item)
{
    return qobject_cast<TMainMenu*>(item.parent()) != nullptr;
}

void measureItem(TMenuItem& item, QSize& size)
{
    const int height = item.Images() ? item.Images()->Height() + 6 : 22;
    size.setHeight(item.isSeparator() ? 3 : height);
    // The room for the icon bar; a menu bar's drop-down menus measure their items the same way as the bar.
    if (!dynamic_cast<TMainMenu*>(item.Menu()) && !item.Images())
        size.rwidth() += 31;
}

void fillShaded(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start, TColor stop,
                TColor flat)
{
    if (FullColorDisplay)
        DrawGradientRect(canvas, rect, direction, start, stop);
    else
        canvas.FillRect(rect, flat);
}

void drawCaption(const TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)
{
    if (item.isSeparator())
        return canvas.Line({rect.Left, rect.Top + 1}, {rect.Right, rect.Top + 1}, clBtnShadow);
    const TSystemFacts& system = systemFacts();
    if (item.Default())
        canvas.Font.Style |= fsBold;
    if (!item.isEnabled() || (state.inactive && std::pair(system.majorVersion, system.minorVersion) > std::pair(4, 0)))
        canvas.Font.Color = clGrayText;

    const bool hidden = state.noAccelerators && IsWindowsVersion(4) && TUiMenuController::AcceleratorsHidden();
    const int format = Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine
                       | (hidden ? Qt::TextHideMnemonic : Qt::TextShowMnemonic);
    DrawTextFormatted(canvas, item.text(), rect, format | (isInMenuBar(item) ? Qt::AlignHCenter : Qt::AlignLeft));
    if (!isInMenuBar(item))
        DrawTextFormatted(canvas, item.ShortCut(), ShrinkSides(rect, 10, sdRight), format | Qt::AlignRight);
}

} // namespace

TUiMenuController::~TUiMenuController()
{
    m_hooked.removeAll(nullptr);
    while (!m_hooked.isEmpty())
        unhook(*m_hooked.constLast());
}

bool TUiMenuController::AcceleratorsHidden()
{
    const QByteArray mask = systemFacts().registry.value(R"(\Control Panel\Desktop\UserPreferencesMask)");
    return mask.size() == (IsWindowsVersion(7) ? 8 : 4) && (mask[0] & 0x20) == 0;
}

void TUiMenuController::DefineProperties(TFiler& filer)
{
    filer.defineObsolete("GradientColorDefault", TUiOldPropReader::ReadBoolean);
    filer.defineObsolete("ThemeAware", TUiOldPropReader::ReadBoolean);
    for (const auto& [name, color] : {std::pair{"GradientColorStart", &m_selectionColorStart},
                                      {"GradientColorStop", &m_selectionColorStop},
                                      {"FrameColor", &m_selectionFrameColor}})
        filer.defineObsolete(name, [color = color](const QString& text) { *color = valueFromText<TColor>(text); });
}

void TUiMenuController::Loaded()
{
    for (QObject* component : parent() ? parent()->findChildren<QObject*>() : QObjectList())
        ComponentInserted(*component);
}

void TUiMenuController::ComponentInserted(QObject& component)
{
    if (auto* menu = dynamic_cast<TMenu*>(&component); menu && Designing())
        menu->SetOwnerDraw(true);
    auto* item = qobject_cast<TMenuItem*>(&component);
    if (!item || item->OnAdvancedDrawItem || Designing())
        return;
    item->OnAdvancedDrawItem = std::bind_front(&TUiMenuController::drawItem, this);
    item->OnMeasureItem = measureItem;
    m_hooked.removeAll(nullptr);
    m_hooked.append(item);
}

void TUiMenuController::ComponentRemoved(QObject& component)
{
    auto* item = qobject_cast<TMenuItem*>(&component);
    if (!item)
        return;
    unhook(*item);
    for (TMenuItem* inside : item->findChildren<TMenuItem*>())
        unhook(*inside);
}

void TUiMenuController::unhook(TMenuItem& item)
{
    if (!m_hooked.removeOne(&item))
        return;
    item.OnAdvancedDrawItem = nullptr;
    item.OnMeasureItem = nullptr;
}

TSchemeColors TUiMenuController::selectionColors() const
{
    if (m_gradientColorStyle == gcsCustom)
        return {m_selectionColorStart, m_selectionColorStop, m_selectionFrameColor};
    return SchemeSelectionColors(m_gradientColorStyle);
}

void TUiMenuController::drawItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) const
{
    const bool inBar = isInMenuBar(item);
    const bool selected = inBar ? state.selected || state.hotLight : state.selected && item.isEnabled();
    const TColor barColor = ThemesEnabled() ? clMenuBar : clBtnFace;
    canvas.Font.Color = m_menuFontColor;
    canvas.FillRect(rect, inBar ? barColor : m_menuColor);
    if (const TSchemeColors colors = selectionColors(); selected)
        fillShaded(canvas, DrawBoxOutline(canvas, rect.inflated(-int(inBar)), colors.Frame), gdHorizontalEnd,
                   colors.Start, colors.Stop, colors.Stop);

    TRect text = rect;
    if (!inBar) {
        const TRect bar{rect.Left, rect.Top, rect.Left + (item.Images() ? item.Images()->Width() + 8 : 24),
                        rect.Bottom};
        drawIconBar(item, canvas, bar, selected);
        text.Left = bar.Right + 6;
    }
    drawCaption(item, canvas, text, state);
}

void TUiMenuController::drawIconBar(const TMenuItem& item, TCanvas& canvas, const TRect& bar, bool selected) const
{
    const TGradientColors shades = m_gradientColorStyle == gcsCustom
                                       ? TGradientColors{m_iconBarColorStart, m_iconBarColorStop}
                                       : SchemeBarColors(m_gradientColorStyle);
    if (!selected)
        fillShaded(canvas, bar, gdVerticalEnd, shades.Start, shades.Stop, shades.Stop);

    if (item.isChecked()) {
        const TSchemeColors colors = selectionColors();
        const TColor dark = DarkenColor(colors.Stop, 40);
        const TRect square = DrawBoxOutline(canvas, ShrinkSides(bar.inflated(-1), 2, sdRight), colors.Frame);
        fillShaded(canvas, square, gdHorizontalEnd, dark, selected ? dark : colors.Start,
                   selected ? dark : colors.Stop);
        const bool showsImage = item.Images() && item.ImageIndex() != -1;
        if (!showsImage && item.RadioItem())
            DrawBullet(canvas, square, clBtnText);
        else if (!showsImage)
            DrawTick(canvas, square.center() - QPoint(3, 3), clBtnText);
    }
    if (item.Images())
        item.Images()->Draw(canvas, bar.topLeft() + QPoint(3, 3), item.ImageIndex(), item.isEnabled());
}
