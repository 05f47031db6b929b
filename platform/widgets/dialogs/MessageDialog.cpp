#include "platform/widgets/dialogs/MessageDialog.h"

#include "platform/widgets/forms/Application.h"
#include "platform/widgets/standard/Button.h"
#include "platform/widgets/standard/Image.h"
#include "platform/widgets/standard/Label.h"
#include "platform/widgets/standard/ScrollBox.h"

#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int iconSize = 32;
constexpr QSize largestText(480, 360);

constexpr struct {
    const char* caption;
    QStyle::StandardPixmap icon;
} looks[] = {
    {"Warning", QStyle::SP_MessageBoxWarning},
    {"Error", QStyle::SP_MessageBoxCritical},
    {"Information", QStyle::SP_MessageBoxInformation},
    {"Confirm", QStyle::SP_MessageBoxQuestion},
};

constexpr struct {
    TMsgDlgBtn button;
    const char* caption;
    TModalResult result;
} standardButtons[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "&Abort", mrAbort},
    {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
    {mbAll, "A&ll", mrAll},
    {mbNoToAll, "N&o to All", mrNoToAll},
    {mbYesToAll, "Y&es to All", mrYesToAll},
};

/// The text with a break allowed anywhere within each word that is wider than a line, as a name may be.
QString breakableAnywhere(const QString& text, const QFontMetrics& metrics, int lineWidth)
{
    static const QRegularExpression word("\\S+");
    constexpr QChar zeroWidthSpace(0x200B);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done);
        const QString found = match.captured();
        const bool tooWide = metrics.horizontalAdvance(found) > lineWidth;
        for (const QChar character : found) {
            result += character;
            if (tooWide && !character.isHighSurrogate())
                result += zeroWidthSpace;
        }
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

/// The first of the preferred buttons that the dialog has, else the last one named.
TMsgDlgBtn firstOf(TMsgDlgButtons buttons, std::initializer_list<TMsgDlgBtn> preferred)
{
    return *std::find_if(preferred.begin(), preferred.end() - 1, [&](auto button) { return buttons.testFlag(button); });
}

} // namespace

TMessageDialog::TMessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons)
    : m_message(message)
    , m_type(type)
    , m_textBox(new TScrollBox(this))
    , m_text(new TLabel(m_textBox))
{
    m_textBox->SetBorderStyle(bsNone);
    m_text->SetCaption(m_message);
    SetCaption(Application().Title());
    if (type != mtCustom) {
        SetCaption(looks[type].caption);
        addIcon();
    }
    addButtons(buttons);
    // At the last moment, as the buttons may be given other captions first.
    connect(this, &TForm::OnShow, this, &TMessageDialog::arrange);
}

QString TMessageDialog::Message() const
{
    return m_message;
}

void TMessageDialog::addIcon()
{
    auto* image = new TImage(this);
    image->SetBounds(TRect::fromSize(margin, margin, iconSize, iconSize));
    image->SetStretch(true);
    image->SetPicture(style()->standardIcon(looks[m_type].icon).pixmap(iconSize).toImage());
}

void TMessageDialog::addButtons(TMsgDlgButtons buttons)
{
    for (const auto& standard : standardButtons) {
        if (!buttons.testFlag(standard.button))
            continue;
        TButton& button = AddButton(standard.caption, standard.result);
        button.SetCancel(standard.button == firstOf(buttons, {mbCancel, mbNo, mbOK}));
        button.setDefault(standard.button == firstOf(buttons, {mbOK, mbYes, mbRetry}));
        if (button.isDefault())
            button.SetFocus();
    }
}

void TMessageDialog::arrange()
{
    if (m_text->Width() > largestText.width()) {
        m_text->SetWordWrap(true);
        m_text->SetCaption(breakableAnywhere(m_message, m_text->fontMetrics(), largestText.width()));
        m_text->SetWidth(largestText.width());
    }
    // A text of any length leaves the buttons on the screen: it scrolls.
    QSize box = m_text->size();
    if (box.height() > largestText.height())
        box = {box.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), largestText.height()};

    const int left = m_type == mtCustom ? margin : margin + iconSize + margin;
    const int top = margin + std::max(0, (iconSize - box.height()) / 2);
    m_textBox->SetBounds(TRect::fromSize(left, top, box.width(), box.height()));
    FitAround({left + box.width(), margin + std::max(iconSize, box.height())});
}
