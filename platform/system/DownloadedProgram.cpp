#include "platform/system/DownloadedProgram.h"

#include "platform/system/Exception.h"
#include "platform/system/FileCalls.h"
#include "platform/system/Process.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

Descriptor openFolderIn(const Descriptor& parent, const QByteArray& name)
{
    return Descriptor(::openat(parent.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Whether no other user can change what the folder holds.
bool isPrivate(const Descriptor& folder)
{
    struct stat status {};
    return folder.isOpen() && ::fstat(folder.get(), &status) == 0 && status.st_uid == ::geteuid()
           && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Whether the folder's entry of that name is the open file.
bool isEntryOf(const Descriptor& folder, const QByteArray& name, const Descriptor& file)
{
    struct stat entry {};
    struct stat held {};
    return file.isOpen() && ::fstatat(folder.get(), name, &entry, AT_SYMLINK_NOFOLLOW) == 0
           && ::fstat(file.get(), &held) == 0 && entry.st_dev == held.st_dev && entry.st_ino == held.st_ino;
}

QByteArray uniqueSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix = "-";
    for (int i = 0; i < 6; ++i)
        suffix += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return suffix;
}

} // namespace

TDownloadedProgram::TDownloadedProgram(const QString& sharedFolder, const QString& folderName, const QString& name)
    : m_shared(::open(native(sharedFolder), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , m_name(name)
{
    if (!m_shared.isOpen())
        raiseFileError("open", sharedFolder);
    removeEarlierFallbacks(sharedFolder, folderName);
    try {
        openOwnFolder(sharedFolder, folderName);
        const QByteArray entry = native(name);
        ::unlinkat(m_folder->get(), entry, 0);
        m_file.emplace(::openat(m_folder->get(), entry, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!m_file->isOpen())
            raiseFileError("write", path());
    } catch (...) {
        discard();
        throw;
    }
}

TDownloadedProgram::~TDownloadedProgram()
{
    if (!m_started)
        discard();
}

void TDownloadedProgram::openOwnFolder(const QString& sharedFolder, const QString& folderName)
{
    const QByteArray usual = native(folderName);
    const auto pathOf = [&](const QByteArray& name) { return QDir(sharedFolder).filePath(QFile::decodeName(name)); };
    ::mkdirat(m_shared.get(), usual, S_IRWXU);
    m_folder.emplace(openFolderIn(m_shared, usual));
    m_folderName = usual;
    if (!isPrivate(*m_folder)) {
        // Someone else's, or one that others may change, and so no place for a program; it is left as it is.
        for (;;) {
            m_folderName = usual + uniqueSuffix();
            if (::mkdirat(m_shared.get(), m_folderName, S_IRWXU) == 0)
                break;
            if (errno != EEXIST)
                raiseFileError("create", pathOf(m_folderName));
        }
        Descriptor fresh = openFolderIn(m_shared, m_folderName);
        // Held while the download runs, so that no other one takes the folder for a leftover.
        if (!isPrivate(fresh) || ::flock(fresh.get(), LOCK_EX) != 0) {
            throw Exception(QString("\"%1\" is not a folder that only you can write to.").arg(pathOf(m_folderName)));
        }
        m_folder.emplace(std::move(fresh));
        m_fallback = true;
    }
    m_folderPath = pathOf(m_folderName);
}

void TDownloadedProgram::removeEarlierFallbacks(const QString& sharedFolder, const QString& folderName)
{
    const QStringList names = QDir(sharedFolder).entryList({folderName + "-??????"}, QDir::Dirs | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray entry = native(name);
        const Descriptor earlier = openFolderIn(m_shared, entry);
        if (isPrivate(earlier) && ::flock(earlier.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(earlier.get(), native(m_name), 0);
            ::unlinkat(m_shared.get(), entry, AT_REMOVEDIR);
        }
    }
}

void TDownloadedProgram::discard()
{
    // The name may have gone to another download into the same folder meanwhile.
    if (m_folder && m_folder->isOpen() && m_file && isEntryOf(*m_folder, native(m_name), *m_file))
        ::unlinkat(m_folder->get(), native(m_name), 0);
    if (m_fallback)
        ::unlinkat(m_shared.get(), m_folderName, AT_REMOVEDIR);
}

void TDownloadedProgram::append(QByteArrayView bytes)
{
    if (!writeAll(m_file->get(), bytes))
        raiseFileError("write", path());
    m_size += bytes.size();
}

void TDownloadedProgram::finish()
{
    if (::fsync(m_file->get()) != 0 || ::fchmod(m_file->get(), S_IRWXU) != 0)
        raiseFileError("write", path());
    // A program cannot be started while it is open for writing. It is opened anew through the descriptor, not the
    // name, which another download into the same folder may have taken meanwhile.
    Descriptor reading(::open("/proc/self/fd/" + QByteArray::number(m_file->get()), O_RDONLY | O_CLOEXEC));
    if (!reading.isOpen())
        raiseFileError("open", path());
    m_file.emplace(std::move(reading));
}

void TDownloadedProgram::start()
{
    startProgram(*m_file, path());
    m_started = true;
}
