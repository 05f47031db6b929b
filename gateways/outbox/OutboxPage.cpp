#include "OutboxPage.h"

#include "OutboxAccount.h"
#include "foundation/KPFunctions.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

OutboxPage::OutboxPage(QWidget* owner)
    : m_page(new QGroupBox("Local outbox", owner))
    , m_folder(new QLineEdit(m_page))
    , m_allowance(new QSpinBox(m_page))
{
    m_allowance->setRange(0, std::numeric_limits<int>::max());
    auto* form = new QFormLayout(m_page);
    form->addRow("Folder:", m_folder);
    form->addRow("Allowance:", m_allowance);
    m_page->adjustSize();
}

bool OutboxPage::validate()
{
    const bool valid = QDir::isAbsolutePath(m_folder->text());
    if (!valid)
        messageDlgEx("Please enter the full path of a folder.", "Local outbox", mtWarning, mbOK, {"Ok"});
    return valid;
}

void OutboxPage::loadFromAccount(const Ref<IAccount>& account)
{
    const OutboxSettings settings = static_cast<OutboxAccount&>(*account).settings();
    m_folder->setText(settings.folder);
    m_allowance->setValue(settings.allowance);
}

void OutboxPage::saveToAccount(const Ref<IAccount>& account)
{
    m_allowance->interpretText();
    static_cast<OutboxAccount&>(*account).setSettings({m_folder->text(), m_allowance->value()});
}
