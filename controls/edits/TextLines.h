#pragma once

#include <QString>

class QTextDocument;

/// The document's text with CR LF between its lines, and every other character as it was typed.
QString textWithLineBreaks(const QTextDocument& document);

/// A line as the user sees it: a wrapped paragraph has several.
struct TextLine {
    int index = 0;
    int start = 0;
    int length = 0;
};

TextLine lineAtPosition(const QTextDocument& document, int position);
/// The last line if there is none of that index.
TextLine lineAtIndex(const QTextDocument& document, int index);
