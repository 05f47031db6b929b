#include "controls/common/UiRegIniFile.h"

void TUiRegIniFile::SetPath(const QString& path)
{
    if (assign(m_path, path))
        m_locationChanged = true;
}

void TUiRegIniFile::SetPathType(TUiPathType type)
{
    if (assign(m_pathType, type))
        m_locationChanged = true;
}

void TUiRegIniFile::SetRegKey(TUiRegKey key)
{
    if (assign(m_regKey, key))
        m_locationChanged = true;
}

void TUiRegIniFile::SetRegAccess(TUiRegAccess access)
{
    if (assign(m_regAccess, access))
        m_locationChanged = true;
}

void TUiRegIniFile::SetSpecialFolder(TUiSpecialFolder folder)
{
    if (assign(m_specialFolder, folder))
        m_locationChanged = true;
}
