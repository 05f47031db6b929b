#include "platform/widgets/menus/OwnerDrawStyle.h"

#include "platform/widgets/forms/Guarded.h"
#include "platform/widgets/graphics/Canvas.h"
#include "platform/widgets/menus/Menu.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

template <typename Predicate>
TMenuItem* findOwnerDrawn(const QWidget* menu, Predicate isIt)
{
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        auto* item = qobject_cast<TMenuItem*>(action);
        if (item && isIt(*item))
            return item->Menu() && (item->Menu()->OwnerDraw() || item->Images()) ? item : nullptr;
    }
    return nullptr;
}

QRect geometryOf(const QWidget* menu, QAction& action)
{
    const auto* bar = qobject_cast<const QMenuBar*>(menu);
    return bar ? bar->actionGeometry(&action) : static_cast<const QMenu*>(menu)->actionGeometry(&action);
}

// Qt does not tell a style which action it means: that is found by its text when measuring, and by its place when
// drawing.
class OwnerDrawStyle : public QProxyStyle {
public:
    // Keeps the items off the menu's outline, which they would paint over.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_MenuPanelWidth ? std::max(1, value) : value;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!entry || (type != CT_MenuItem && type != CT_MenuBarItem))
            return size;
        TMenuItem* item = findOwnerDrawn(
            widget, [&](const TMenuItem& each) { return each.text() == entry->text.section(u'\t', 0, 0); });
        if (item && item->OnMeasureItem)
            guarded([&] { item->OnMeasureItem(*item, size); });
        return size;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto isHere = [&](TMenuItem& each) { return geometryOf(widget, each) == option->rect; };
        TMenuItem* item =
            element == CE_MenuItem || element == CE_MenuBarItem ? findOwnerDrawn(widget, isHere) : nullptr;
        if (!item || !item->OnAdvancedDrawItem)
            return QProxyStyle::drawControl(element, option, painter, widget);

        const bool inBar = element == CE_MenuBarItem;
        const bool lit = option->state.testFlag(State_Selected);
        const TOwnerDrawState state{.selected = lit && (!inBar || option->state.testFlag(State_Sunken)),
                                    .hotLight = lit && inBar,
                                    .inactive = inBar && !widget->isActiveWindow(),
                                    .noAccelerators = !QApplication::keyboardModifiers().testFlag(Qt::AltModifier)};
        TCanvas canvas(*painter);
        guarded([&] { item->OnAdvancedDrawItem(*item, canvas, TRect::from(option->rect), state); });
    }
};

} // namespace

void allowOwnerDrawing(QWidget& menu)
{
    static QPointer<QStyle> style;
    if (!style) {
        auto* made = new OwnerDrawStyle;
        made->setBaseStyle(QStyleFactory::create(QApplication::style()->name()));
        made->setParent(qApp);
        style = made;
    }
    menu.setStyle(style);
}
