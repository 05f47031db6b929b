#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>

/// What `quillpost_add_version_record` (cmake/VersionRecord.cmake) has put in a program or library.
struct TVersionRecord {
    std::array<int, 4> fileVersion{};
    /// By name: "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
    /// "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion" and "Comments".
    QHash<QString, QString> fields;
};

/// Reads the record without loading the file. A missing, cut or foreign file has none.
std::optional<TVersionRecord> readVersionRecord(const QString& path);

/// Whether the file is a program or library that ends before its own headers say it does.
bool isCutBinary(const QString& path);
