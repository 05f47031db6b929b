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
    setText(ShownText());
    AdjustSize();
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
