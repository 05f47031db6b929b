#pragma once

#include "platform/widgets/components/Component.h"

inline namespace UiStorageTypes {
Q_NAMESPACE

enum TUiPathType { ptIniFile, ptRegistry };
Q_ENUM_NS(TUiPathType)

enum TUiRegKey {
    hkeyClassesRoot,
    hkeyCurrentUser,
    hkeyLocalMachine,
    hkeyUsers,
    hkeyPerformanceData,
    hkeyCurrentConfig,
    hkeyDynData
};
Q_ENUM_NS(TUiRegKey)

enum TUiRegAccessKey {
    keyQueryValue = 0x1,
    keySetValue = 0x2,
    keyCreateSubKey = 0x4,
    keyEnumerateSubKeys = 0x8,
    keyNotify = 0x10,
    keyCreateLink = 0x20,
    keyRead = 0x40,
    keyWrite = 0x80,
    keyExecute = 0x100,
    keyAllAccess = 0x200
};
Q_DECLARE_FLAGS(TUiRegAccess, TUiRegAccessKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(TUiRegAccess)
Q_FLAG_NS(TUiRegAccess)

enum TUiSpecialFolder { sfNone, sfUserAppDataRoaming, sfUserAppDataLocal, sfUserDocuments, sfProgramData };
Q_ENUM_NS(TUiSpecialFolder)

} // namespace UiStorageTypes

/// Names a place for settings, in an INI file or in the registry. It neither reads nor writes there.
class TUiRegIniFile : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE SetPath)
    Q_PROPERTY(TUiPathType PathType READ PathType WRITE SetPathType)
    Q_PROPERTY(TUiRegKey RegKey READ RegKey WRITE SetRegKey)
    Q_PROPERTY(TUiRegAccess RegAccess READ RegAccess WRITE SetRegAccess)
    Q_PROPERTY(TUiSpecialFolder SpecialFolder READ SpecialFolder WRITE SetSpecialFolder)

public:
    using TComponent::TComponent;

    QString Path() const { return m_path; }
    void SetPath(const QString& path);
    TUiPathType PathType() const { return m_pathType; }
    void SetPathType(TUiPathType type);
    TUiRegKey RegKey() const { return m_regKey; }
    void SetRegKey(TUiRegKey key);
    TUiRegAccess RegAccess() const { return m_regAccess; }
    void SetRegAccess(TUiRegAccess access);
    TUiSpecialFolder SpecialFolder() const { return m_specialFolder; }
    void SetSpecialFolder(TUiSpecialFolder folder);

    bool LocationChanged() const { return m_locationChanged; }

private:
    QString m_path;
    TUiPathType m_pathType = ptIniFile;
    TUiRegKey m_regKey = hkeyCurrentUser;
    TUiRegAccess m_regAccess = keyAllAccess;
    TUiSpecialFolder m_specialFolder = sfNone;
    bool m_locationChanged = true;
};
