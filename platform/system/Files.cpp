#include "platform/system/Files.h"

#include "platform/system/Descriptor.h"
#include "platform/system/Exception.h"
#include "platform/system/FileCalls.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// Makes a change of the folder's entries last. The change has been made by then, so a failure is not reported.
void flushFolderOf(const QString& path)
{
    const Descriptor folder(::open(native(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

QString linkTargetOrSelf(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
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
    return ::mkdir(native(path), S_IRWXU) == 0 || (errno == EEXIST && folderExists(path));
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

void writeFile(const QString& path, QByteArrayView content)
{
    const QString target = linkTargetOrSelf(path);
    QByteArray temporary = native(target) + ".new-XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen())
        raiseFileError("write", path);

    auto removeTemporary = qScopeGuard([&] { ::unlink(temporary); });
    if (!writeAll(file.get(), content) || ::fsync(file.get()) != 0 || ::rename(temporary, native(target)) != 0)
        raiseFileError("write", path);
    removeTemporary.dismiss();
    flushFolderOf(target);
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
