#include "windows/main/BCStatusTextManager.h"

QString TBCStatusTextManager::addText(const QString& text)
{
    while (m_texts.contains(++m_counter)) {
    }
    const QString id = QString::number(m_counter);
    setText(id, text);
    return id;
}

void TBCStatusTextManager::setText(const QString& id, const QString& text)
{
    m_texts[id.toInt()] = text;
    refresh();
}

void TBCStatusTextManager::removeText(QString& id)
{
    m_texts.erase(std::exchange(id, {}).toInt());
    refresh();
}

void TBCStatusTextManager::refresh()
{
    QStringList shown;
    for (const auto& [id, text] : m_texts) {
        if (!text.isEmpty())
            shown.append(text);
    }
    if (m_label)
        m_label->SetCaption(shown.join(" | "));
}
