#include "platform/widgets/graphics/Text.h"

#include <QFontMetrics>

QSize TextExtent(const TFont& font, const QString& text)
{
    const QFontMetrics metrics(font.toQFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int TextWidth(const TFont& font, const QString& text)
{
    return TextExtent(font, text).width();
}

int TextHeight(const TFont& font)
{
    return QFontMetrics(font.toQFont()).height();
}

QSize MeasureText(const TFont& font, const QString& text, int width, int format)
{
    if (text.isEmpty())
        return {0, TextHeight(font)};
    const int anywhere = format & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    return QFontMetrics(font.toQFont()).boundingRect(0, 0, width, 0, anywhere, withPlainLineBreaks(text)).size();
}

QString withPlainLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}
