#include "controls/status/UiVersionInfo.h"

#include "platform/system/Process.h"
#include "platform/system/VersionRecord.h"
#include "platform/widgets/components/Filer.h"

#include <QMetaEnum>

TUiVersionInfo::TUiVersionInfo(QObject* owner)
    : TComponent(owner)
{
    read();
}

void TUiVersionInfo::SetFilePath(const QString& path)
{
    if (assign(m_filePath, path))
        read();
}

void TUiVersionInfo::read()
{
    if (Designing() || Loading())
        return;
    if (m_filePath.isEmpty())
        m_filePath = executablePath();
    const auto record = readVersionRecord(m_filePath);
    m_available = record.has_value();
    m_values.clear();
    for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                             "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"})
        m_values.append(record ? record->fields.value(name) : "Value Not Available");
    Q_EMIT Changed();
}

TUiVersionInfoStatus::TUiVersionInfoStatus(QWidget* parent)
    : TUiCustomFieldStatus(parent)
{
    refresh();
}

void TUiVersionInfoStatus::SetVersionInfo(TUiVersionInfo* info)
{
    if (m_versionInfo)
        m_versionInfo->disconnect(this);
    m_versionInfo = info;
    if (info)
        connect(info, &TUiVersionInfo::Changed, this, &TUiVersionInfoStatus::refresh);
    refresh();
}

void TUiVersionInfoStatus::SetField(TUiVersionInfoField field)
{
    m_field = field;
    refresh();
}

void TUiVersionInfoStatus::DefineProperties(TFiler& filer)
{
    TUiCustomFieldStatus::DefineProperties(filer);
    filer.storeAlways("Field");
    filer.storeIf("Caption", false);
}

void TUiVersionInfoStatus::refresh()
{
    const QString name = QString(QMetaEnum::fromType<TUiVersionInfoField>().valueToKey(m_field)).remove("vif");
    if (Designing())
        SetCaption(u'{' + name + u'}');
    else if (m_versionInfo)
        SetCaption(m_versionInfo->Value(m_field));
}
