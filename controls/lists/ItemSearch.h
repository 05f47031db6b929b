#pragma once

#include <QString>
#include <QTimer>

/// The order of a sorted list, which ignores case.
bool sortsBefore(const QString& a, const QString& b);
QStringList sortedIgnoringCase(QStringList items);

/// Where the text belongs among `count` sorted items.
int sortedPosition(const QString& text, int count, const std::function<QString(int)>& itemAt);
/// The first item that begins with the prefix, in any case; -1 if there is none.
int firstWithPrefix(const QString& prefix, int count, const std::function<QString(int)>& itemAt);

/// What has been typed to find an item. It is forgotten after a pause.
class SearchText {
public:
    SearchText();

    QString text;
    void restartTimer() { m_pause.start(); }

private:
    QTimer m_pause;
};
