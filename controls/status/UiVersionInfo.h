#pragma once

#include "controls/status/UiCustomFieldStatus.h"

inline namespace UiVersionInfoTypes {
Q_NAMESPACE

enum TUiVersionInfoField {
    vifCompanyName,
    vifFileDescription,
    vifFileVersion,
    vifInternalName,
    vifCopyright,
    vifTrademarks,
    vifOriginalFilename,
    vifProductName,
    vifProductVersion,
    vifComments
};
Q_ENUM_NS(TUiVersionInfoField)

} // namespace UiVersionInfoTypes

/// Reads the text fields of a file's version record; with no path, those of the running program.
class TUiVersionInfo : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString FilePath READ FilePath WRITE SetFilePath)

public:
    explicit TUiVersionInfo(QObject* owner = nullptr);

    QString FilePath() const { return m_filePath; }
    void SetFilePath(const QString& path);

    bool Available() const { return m_available; }
    QString Value(TUiVersionInfoField field) const { return m_values.value(field); }

Q_SIGNALS:
    void Changed();

protected:
    void Loaded() override { read(); }

private:
    void read();

    QString m_filePath;
    QStringList m_values;
    bool m_available = false;
};

/// A status pane that shows one of those fields.
class TUiVersionInfoStatus : public TUiCustomFieldStatus {
    Q_OBJECT
    Q_PROPERTY(TUiVersionInfo* VersionInfo READ VersionInfo WRITE SetVersionInfo)
    Q_PROPERTY(TUiVersionInfoField Field READ Field WRITE SetField)

public:
    explicit TUiVersionInfoStatus(QWidget* parent = nullptr);

    TUiVersionInfo* VersionInfo() const { return m_versionInfo; }
    void SetVersionInfo(TUiVersionInfo* info);
    TUiVersionInfoField Field() const { return m_field; }
    void SetField(TUiVersionInfoField field);

    void DefineProperties(TFiler& filer) override;

private:
    void refresh();

    QPointer<TUiVersionInfo> m_versionInfo;
    TUiVersionInfoField m_field = vifProductVersion;
};
