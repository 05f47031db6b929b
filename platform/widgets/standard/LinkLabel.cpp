#include "platform/widgets/standard/LinkLabel.h"

#include "platform/widgets/controls/Keys.h"

#include <QPainter>
#include <QStyleOption>

TLinkLabel::TLinkLabel(QWidget* parent)
    : TLabel(parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    SetTabStop(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLabel::linkActivated, this, [this] { guarded([this] { Q_EMIT OnLinkClick(); }); });
}

QString TLinkLabel::ShownText() const
{
    return "<a href=\"#\">" + Caption().toHtmlEscaped() + "</a>";
}

bool TLinkLabel::WantsKey(const QKeyEvent& event) const
{
    return isEnterKey(event.key());
}

void TLinkLabel::KeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    TLabel::KeyDown(key, modifiers);
    if (isEnterKey(key))
        Q_EMIT OnLinkClick();
}

void TLinkLabel::paintEvent(QPaintEvent* event)
{
    TLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
