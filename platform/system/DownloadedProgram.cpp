#include "platform/system/DownloadedProgram.h"

#include "platform/system/Exception.h"
#include "platform/system/FileCalls.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

TDownloadedProgram::TDownloadedProgram(const QString& folder, const QString& name)
    : m_path(folder + u'/' + name)
{
    const Descriptor directory(::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    const bool isPrivate = directory.isOpen() && ::fstat(directory.get(), &status) == 0 && status.st_uid == ::geteuid()
                           && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (!isPrivate)
        throw Exception(QString("\"%1\" is not a folder that only you can write to.").arg(folder));

    const QByteArray entry = QFile::encodeName(name);
    ::unlinkat(directory.get(), entry, 0);
    m_file.emplace(::openat(directory.get(), entry, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!m_file->isOpen())
        raiseFileError("write", m_path);
}

void TDownloadedProgram::append(QByteArrayView bytes)
{
    if (!writeAll(m_file->get(), bytes))
        raiseFileError("write", m_path);
    m_size += bytes.size();
}

void TDownloadedProgram::finish()
{
    if (::fsync(m_file->get()) != 0 || ::fchmod(m_file->get(), S_IRWXU) != 0)
        raiseFileError("write", m_path);
    m_file.reset();
}
