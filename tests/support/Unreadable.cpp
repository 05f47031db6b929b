#include "tests/support/Unreadable.h"

#include <QFile>

#include <array>

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

__user_cap_header_struct capabilityHeader()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

Unreadable::Unreadable(const QString& path)
    : m_path(path)
    , m_mode(QFile::permissions(path))
{
    auto header = capabilityHeader();
    if (::syscall(SYS_capget, &header, m_capabilities) != 0)
        ADD_FAILURE() << "Cannot ask for the capabilities.";
    auto without = std::to_array(m_capabilities);
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        without[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    if (!QFile::setPermissions(path, {}) || ::syscall(SYS_capset, &header, without.data()) != 0)
        ADD_FAILURE() << "Cannot take the right to read " << path.toStdString();
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << path.toStdString() << " can still be read.";
}

Unreadable::~Unreadable()
{
    auto header = capabilityHeader();
    ::syscall(SYS_capset, &header, m_capabilities);
    QFile::setPermissions(m_path, m_mode);
}
