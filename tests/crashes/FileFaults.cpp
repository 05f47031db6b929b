#include "tests/crashes/FileFaults.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

FileFault plannedFault = FileFault::Fail;
int operationsLeft = -1;

template <typename... Arguments>
long realCall(const char* name, Arguments... arguments)
{
    return reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

template <typename... Arguments>
long faultyCall(const char* name, Arguments... arguments)
{
    if (operationsLeft <= 0 || --operationsLeft > 0)
        return realCall(name, arguments...);
    if (plannedFault == FileFault::Kill)
        raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

} // namespace

void injectFileFault(FileFault fault, int operation)
{
    plannedFault = fault;
    operationsLeft = operation;
}

bool fileFaultHasStruck()
{
    return operationsLeft == 0;
}

// Under other names, with the library's as their symbols, so that they need not match its declarations.
int faultyCreate(char* name, int flags) __asm__("mkostemp");
ssize_t faultyWrite(int file, const void* bytes, size_t count) __asm__("write");
int faultyFlush(int file) __asm__("fsync");
int faultyRename(const char* from, const char* to) __asm__("rename");
int faultyDelete(const char* name) __asm__("unlink");

int faultyCreate(char* name, int flags)
{
    return int(faultyCall("mkostemp", name, flags));
}

ssize_t faultyWrite(int file, const void* bytes, size_t count)
{
    if (operationsLeft == 1)
        realCall("write", file, bytes, count / 2);
    return faultyCall("write", file, bytes, count);
}

int faultyFlush(int file)
{
    return int(faultyCall("fsync", file));
}

int faultyRename(const char* from, const char* to)
{
    return int(faultyCall("rename", from, to));
}

int faultyDelete(const char* name)
{
    return int(faultyCall("unlink", name));
}
