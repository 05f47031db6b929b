#pragma once

#include "platform/widgets/graphics/Font.h"

#include <QSize>

// Formats are Qt's: alignment flags with Qt::TextWordWrap, Qt::TextSingleLine, Qt::TextExpandTabs and
// Qt::TextShowMnemonic, which underlines the character after an "&". CR, LF and CR LF each break the line.

/// The size of one line, taken literally.
QSize TextExtent(const TFont& font, const QString& text);
int TextWidth(const TFont& font, const QString& text);
int TextHeight(const TFont& font);

/// The size that the text takes when it is drawn with the format in a rectangle of that width.
QSize MeasureText(const TFont& font, const QString& text, int width, int format);

QString withPlainLineBreaks(QString text);
