#include "platform/system/Files.h"

#include "platform/system/Descriptor.h"
#include "platform/system/Exception.h"
#include "platform/system/FileCalls.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>

namespace {

/// Makes a change of the folder's entries last. The change has been made by then, so a failure is not reported.
void flushFolderOf(const QString& path)
{
    const Descriptor folder(::open(native(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

/// A new file beside the given one, locked for as long as it is being written, so that no other save takes it for
/// the leftover of one that was cut short.
Descriptor createUnfinished(QByteArray& name, const QString& path)
{
    for (;;) {
        name = native(path) + ".new-XXXXXX";
        Descriptor file(::mkostemp(name.data(), O_CLOEXEC));
        struct stat status {};
        if (!file.isOpen() || ::flock(file.get(), LOCK_EX) != 0 || ::fstat(file.get(), &status) != 0)
            raiseFileError("write", path);
        // Another save may have removed it before the lock was taken.
        if (status.st_nlink > 0)
            return file;
    }
}

/// Removes the files of earlier writes of the path that were cut short, such as by a kill or a full disk.
void removeUnfinished(const QString& path)
{
    const QFileInfo file(path);
    const Descriptor folder(::open(native(file.absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return;
    const QStringList names =
        QDir(file.absolutePath())
            .entryList({file.fileName() + ".new-??????"}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray entry = native(name);
        const Descriptor leftover(::openat(folder.get(), entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // A link of that name is no file of a write either; removing it leaves its target alone.
        const bool abandoned = leftover.isOpen() ? ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0 : errno == ELOOP;
        if (abandoned)
            ::unlinkat(folder.get(), entry, 0);
    }
}

} // namespace

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool folderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool createFolder(const QString& path)
{
    if (::mkdir(native(path), S_IRWXU) == 0 || (errno == EEXIST && folderExists(path)))
        return true;
    // What is in the way is the reason, not that something is there.
    if (errno == EEXIST)
        errno = ENOTDIR;
    return false;
}

QStringList listFolder(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

std::optional<QByteArray> readFile(const QString& path)
{
    const Descriptor file(::open(native(path), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen() && errno == ENOENT)
        return {};
    if (!file.isOpen())
        raiseFileError("read", path);

    QByteArray content;
    for (char block[16384];;) {
        const ssize_t count = ::read(file.get(), block, sizeof block);
        if (count == 0)
            return content;
        if (count > 0)
            content.append(block, count);
        else if (errno != EINTR)
            raiseFileError("read", path);
    }
}

qint64 fileSize(const QString& path)
{
    const Descriptor file(::open(native(path), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        raiseFileError("open", path);
    return status.st_size;
}

// The new content is a new file that takes the place of the name, so whatever the name stood for before, a link
// above all, stays as it was.
void writeFile(const QString& path, QByteArrayView content)
{
    removeUnfinished(path);
    QByteArray temporary;
    const Descriptor file = createUnfinished(temporary, path);

    auto removeTemporary = qScopeGuard([&] { ::unlink(temporary); });
    if (!writeAll(file.get(), content) || ::fsync(file.get()) != 0 || ::rename(temporary, native(path)) != 0)
        raiseFileError("write", path);
    removeTemporary.dismiss();
    flushFolderOf(path);
}

void deleteFile(const QString& path)
{
    if (::unlink(native(path)) == 0)
        flushFolderOf(path);
    else if (errno != ENOENT)
        raiseFileError("delete", path);
}

void replaceFile(const QString& from, const QString& to)
{
    if (::rename(native(from), native(to)) != 0)
        raiseFileError("replace", to);
    flushFolderOf(to);
}

bool moveFile(const QString& from, const QString& to)
{
    if (::renameat2(AT_FDCWD, native(from), AT_FDCWD, native(to), RENAME_NOREPLACE) == 0) {
        flushFolderOf(to);
        return true;
    }
    if ((errno != EXDEV && errno != EINVAL) || QFileInfo::exists(to))
        return false;
    try {
        const auto content = readFile(from);
        if (!content)
            return false;
        writeFile(to, *content);
    } catch (const Exception&) {
        return false;
    }
    // A copy whose original cannot be removed is no move.
    const bool moved = ::unlink(native(from)) == 0;
    if (!moved)
        ::unlink(native(to));
    return moved;
}

QString lastSystemError()
{
    return QString::fromStdString(std::generic_category().message(errno));
}
