#pragma once

#include "platform/widgets/forms/Guarded.h"
#include "platform/widgets/graphics/Canvas.h"
#include "platform/widgets/menus/MenuItem.h"

#include <QStyledItemDelegate>

/// Hands the measuring and drawing of a view's items to its control.
class ItemDelegate : public QStyledItemDelegate {
public:
    using Measure = std::function<QSize(const QModelIndex&)>;
    using Draw = std::function<void(TCanvas&, const QModelIndex&, const TRect&, TOwnerDrawState)>;

    ItemDelegate(Measure measure, Draw draw, QObject* owner)
        : QStyledItemDelegate(owner)
        , m_measure(std::move(measure))
        , m_draw(std::move(draw))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        QSize size;
        guarded([&] { size = m_measure(index); });
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TCanvas canvas(*painter);
        const TOwnerDrawState state{option.state.testFlag(QStyle::State_Selected),
                                    option.state.testFlag(QStyle::State_HasFocus)};
        guarded([&] { m_draw(canvas, index, TRect::from(option.rect), state); });
    }

private:
    Measure m_measure;
    Draw m_draw;
};

/// Fills an item and gives the canvas its font, both as highlighted if it is selected.
inline void PrepareItem(TCanvas& canvas, const TRect& rect, const TFont& font, TColor color, bool selected)
{
    canvas.Font = font;
    if (selected)
        canvas.Font.Color = clHighlightText;
    canvas.FillRect(rect, selected ? clHighlight : color);
}

/// One line, taken literally, two pixels in from the edge at which reading starts.
inline void DrawItemText(TCanvas& canvas, const TRect& rect, const QString& text, bool rightToLeft)
{
    canvas.DrawText(rightToLeft ? TRect{rect.Left, rect.Top, rect.Right - 2, rect.Bottom}
                                : TRect{rect.Left + 2, rect.Top, rect.Right, rect.Bottom},
                    text, Qt::TextSingleLine | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}
