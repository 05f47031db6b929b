#include "platform/widgets/dialogs/StandardDialog.h"

#include "platform/widgets/standard/Button.h"

TStandardDialog::TStandardDialog()
{
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poOwnerFormCenter);
}

TButton& TStandardDialog::AddButton(const QString& caption, TModalResult result)
{
    auto* button = new TButton(this);
    button->SetCaption(caption);
    button->SetModalResult(result);
    m_buttons.append(button);
    return *button;
}

void TStandardDialog::FitAround(QPoint contentEnd)
{
    constexpr int gap = 6;
    QSize each(75, 25);
    for (const TButton* button : m_buttons)
        each.setWidth(std::max(each.width(), button->sizeHint().width()));
    const int rowWidth = int(m_buttons.size()) * (each.width() + gap) - gap;
    const int rowTop = contentEnd.y() + margin;
    SetSize(std::max(contentEnd.x(), margin + rowWidth) + margin, rowTop + each.height() + margin);

    int left = (Width() - rowWidth) / 2;
    for (TButton* button : m_buttons) {
        button->SetBounds(TRect::fromSize(left, rowTop, each.width(), each.height()));
        left += each.width() + gap;
    }
}
