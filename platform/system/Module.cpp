#include "platform/system/Module.h"

#include "platform/system/Exception.h"
#include "platform/system/VersionRecord.h"

#include <QFileInfo>

#include <dlfcn.h>

TModule::TModule(const QString& path)
    : m_handle(nullptr, dlclose)
{
    // The loader would map the missing end, and the process would die on touching it.
    if (isCutBinary(path))
        throw Exception("The file is incomplete.");
    m_handle.reset(dlopen(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW | RTLD_LOCAL));
    if (!m_handle)
        throw Exception(QString::fromLocal8Bit(dlerror()));
}

void* TModule::address(const char* name) const
{
    return m_handle ? dlsym(m_handle.get(), name) : nullptr;
}
