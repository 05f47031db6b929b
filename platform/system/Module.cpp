#include "platform/system/Module.h"

#include "platform/system/Exception.h"
#include "platform/system/VersionRecord.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace {

void* openLibrary(const char* name, int binding)
{
    void* handle = dlopen(name, binding | RTLD_LOCAL);
    if (!handle)
        throw Exception(QString::fromLocal8Bit(dlerror()));
    return handle;
}

} // namespace

TModule::TModule(const QString& path)
    : TModule(nullptr)
{
    // The loader would map the missing end, and the process would die on touching it.
    if (isCutBinary(path))
        throw Exception("The file is incomplete.");
    // Bound at once, so that a gateway that lacks a function fails to load rather than dies when it calls it.
    m_handle.reset(openLibrary(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW));
}

TModule::TModule(void* handle)
    : m_handle(handle, dlclose)
{
}

TModule TModule::ofSystem(const char* name)
{
    // The system's libraries are whole, and binding only what is called keeps their loading short.
    return TModule(openLibrary(name, RTLD_LAZY));
}

void* TModule::address(const char* name) const
{
    return m_handle ? dlsym(m_handle.get(), name) : nullptr;
}
