#pragma once

#include "controls/lists/UiCustomComboBox.h"

/// A combo box whose items may each have a value beside their text.
class TUiComboBox : public TUiCustomComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Values READ Values WRITE SetValues)

public:
    using TUiCustomComboBox::TUiCustomComboBox;

    /// New values leave the selection as it is.
    QStringList Values() const { return m_values; }
    void SetValues(const QStringList& values);

    /// The item's value or, where that is empty, its text.
    QString GetItemValue(int index) const;
    QString GetValue() const;
    /// Selects the first item with exactly that value, or none.
    void SetValue(const QString& value);

private:
    QStringList m_values;
};
