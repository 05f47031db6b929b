#pragma once

#include "platform/system/Descriptor.h"

#include <QString>

#include <optional>

/// A program file being received below a folder that other users may share, such as /tmp, and then started. Every
/// step goes through folders held open once they were found to be this user's alone, so what is started is what was
/// received, whatever becomes of the path meanwhile. A file that was not started is removed.
class TDownloadedProgram {
    Q_DISABLE_COPY_MOVE(TDownloadedProgram)

public:
    /// Receives into `folderName` below `sharedFolder`, or, when that is no folder of this user's alone, into a new one
    /// of a unique name beside it. Such folders that earlier downloads left are removed.
    TDownloadedProgram(const QString& sharedFolder, const QString& folderName, const QString& name);
    ~TDownloadedProgram();

    QString path() const { return m_folderPath + u'/' + m_name; }
    qint64 size() const { return m_size; }
    void append(QByteArrayView bytes);
    /// Closes the file and makes it executable.
    void finish();
    /// Starts the finished file; it outlives this program.
    void start();

private:
    void openOwnFolder(const QString& sharedFolder, const QString& folderName);
    void removeEarlierFallbacks(const QString& sharedFolder, const QString& folderName);
    void discard();

    Descriptor m_shared;
    std::optional<Descriptor> m_folder;
    QByteArray m_folderName;
    QString m_folderPath;
    /// Made for this download alone, and so removed with its file.
    bool m_fallback = false;
    QString m_name;
    std::optional<Descriptor> m_file;
    qint64 m_size = 0;
    bool m_started = false;
};
