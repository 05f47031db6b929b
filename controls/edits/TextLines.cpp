#include "controls/edits/TextLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace {

template <typename Predicate>
TextLine lastLineThat(const QTextDocument& document, Predicate holds)
{
    TextLine found;
    int index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Lays the paragraph out, if that has not happened yet.
        document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < std::max(1, block.layout()->lineCount()); ++i) {
            const QTextLine shown = i < block.layout()->lineCount() ? block.layout()->lineAt(i) : QTextLine();
            const TextLine line{index++, block.position() + (shown.isValid() ? shown.textStart() : 0),
                                shown.isValid() ? shown.textLength() : block.length() - 1};
            if (!holds(line))
                return found;
            found = line;
        }
    }
    return found;
}

} // namespace

QString textWithLineBreaks(const QTextDocument& document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
}

TextLine lineAtPosition(const QTextDocument& document, int position)
{
    return lastLineThat(document, [=](const TextLine& line) { return line.start <= position; });
}

TextLine lineAtIndex(const QTextDocument& document, int index)
{
    return lastLineThat(document, [=](const TextLine& line) { return line.index <= index; });
}
