#pragma once

#include <QStringList>

#include <functional>

/// Error texts that wait for their dialog. A text that is waiting or being shown is not queued again.
class ErrorQueue {
public:
    void add(const QString& text)
    {
        if (!m_texts.contains(text))
            m_texts.append(text);
    }

    /// Shows the texts one by one, those that come meanwhile too, for as long as `show` returns true.
    void showAll(const std::function<bool(const QString&)>& show)
    {
        while (!m_texts.isEmpty() && show(QString(m_texts.first())))
            m_texts.removeFirst();
    }

private:
    QStringList m_texts;
};
