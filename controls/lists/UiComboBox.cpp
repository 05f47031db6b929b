#include "controls/lists/UiComboBox.h"

void TUiComboBox::SetValues(const QStringList& values)
{
    m_values = values;
}

QString TUiComboBox::GetItemValue(int index) const
{
    return m_values.value(index).isEmpty() ? itemText(index) : m_values[index];
}

QString TUiComboBox::GetValue() const
{
    const QString value = m_values.value(HasEditField() ? IndexOf(Text()) : ItemIndex());
    return value.isEmpty() ? Text() : value;
}

void TUiComboBox::SetValue(const QString& value)
{
    int index = 0;
    while (index < count() && GetItemValue(index) != value)
        ++index;
    SetItemIndex(index < count() ? index : -1);
}
