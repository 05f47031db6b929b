#pragma once

#include "foundation/KPSingleton.h"
#include "platform/widgets/standard/Label.h"

#include <map>

/// Short-lived texts, shown together in the main window's status line, oldest first. Main thread only.
class TBCStatusTextManager : public TKPSingleton {
public:
    static TBCStatusTextManager& getInstance() { return TKPSingleton::getInstance<TBCStatusTextManager>(); }

    void showIn(TLabel& label) { m_label = &label; }

    /// Returns the text's id.
    QString addText(const QString& text);
    void setText(const QString& id, const QString& text);
    /// Empties the id too.
    void removeText(QString& id);

private:
    void refresh();

    int m_counter = 1;
    std::map<int, QString> m_texts;
    QPointer<TLabel> m_label;
};
