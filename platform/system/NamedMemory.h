#pragma once

#include <QString>

#include <atomic>
#include <memory>

/// A pointer's worth of memory that every module of this process reaches by name.
using TNamedMemory = std::shared_ptr<std::atomic<void*>>;

/// Opens the memory of that name, or makes it, holding null. It is gone when its last holder lets go.
TNamedMemory openNamedMemory(const QString& name);
