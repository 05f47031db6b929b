#include "platform/widgets/standard/Label.h"

#include "platform/widgets/graphics/Text.h"

TLabel::TLabel(QWidget* parent)
    : TControlOn(parent)
{
    setTextFormat(Qt::PlainText);
    updateAlignment();
    SetColor(clBtnFace);
    SetParentColor(true);
    SetAutoSize(true);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (assign(m_alignment, alignment))
        updateAlignment();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (assign(m_layout, layout))
        updateAlignment();
}

void TLabel::SetWordWrap(bool wrap)
{
    setWordWrap(wrap);
    AdjustSize();
}

void TLabel::SetEllipsisPosition(TEllipsisPosition position)
{
    if (assign(m_ellipsis, position))
        showText();
}

void TLabel::updateAlignment()
{
    constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    setAlignment(toQtAlignment(mirroredIf(UseRightToLeftAlignment(), m_alignment)) | vertical[m_layout]);
}

QString TLabel::ShownText() const
{
    return withPlainLineBreaks(Caption());
}

void TLabel::TextChanged()
{
    showText();
    AdjustSize();
}

void TLabel::Resize()
{
    TControlOn::Resize();
    if (m_ellipsis != epNone)
        showText();
}

void TLabel::showText()
{
    const QString text = ShownText();
    setText(m_ellipsis == epNone || AutoSize()
                ? text
                : fontMetrics().elidedText(text, Qt::ElideRight, contentsRect().width()));
}

bool TLabel::CanAutoSize(QSize& size) const
{
    size = wordWrap() ? QSize(size.width(), heightForWidth(size.width())) : sizeHint();
    return true;
}

void TLabel::AdjustSize()
{
    const int right = BoundsRect().Right;
    TControlOn::AdjustSize();
    if (alignment().testFlag(Qt::AlignRight) && Align() == alNone)
        SetLeft(right - Width());
}
