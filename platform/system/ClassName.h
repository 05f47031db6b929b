#pragma once

#include <QString>

#include <typeinfo>

/// The name of a class as the source spells it, which is the same in every module.
QString classNameOf(const std::type_info& type);
