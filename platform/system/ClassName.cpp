#include "platform/system/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

QString classNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}
