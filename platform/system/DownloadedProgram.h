#pragma once

#include "platform/system/Descriptor.h"

#include <QString>

#include <optional>

/// A program file being received into a folder that other users may have prepared, such as one under /tmp.
/// It cannot be run before `finish`.
class TDownloadedProgram {
public:
    /// Makes the file anew, never through a link. Raises unless the folder is a real one of this user that others
    /// cannot write to.
    TDownloadedProgram(const QString& folder, const QString& name);

    QString path() const { return m_path; }
    qint64 size() const { return m_size; }
    void append(QByteArrayView bytes);
    /// Closes the file and makes it executable.
    void finish();

private:
    QString m_path;
    std::optional<Descriptor> m_file;
    qint64 m_size = 0;
};
