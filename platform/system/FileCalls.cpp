#include "platform/system/FileCalls.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"

#include <cerrno>
#include <unistd.h>

#include <QFile>

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

void raiseFileError(const char* verb, const QString& path)
{
    const QString reason = lastSystemError();
    throw Exception(QString("Could not %1 \"%2\": %3").arg(verb, path, reason));
}

bool writeAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    return true;
}
