#pragma once

#include <QString>

#include <memory>

/// A loaded shared library.
class TModule {
public:
    /// Raises an `Exception` with the system's reason if the file cannot be loaded.
    explicit TModule(const QString& path);
    /// A library of the system, found by its name where the system keeps its libraries.
    static TModule ofSystem(const char* name);

    /// Null if the library does not export the function.
    template <typename Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

    void close() { m_handle.reset(); }
    /// Leaves the library loaded until the process ends.
    void keepOpen() { std::ignore = m_handle.release(); }

private:
    explicit TModule(void* handle);
    void* address(const char* name) const;

    std::unique_ptr<void, int (*)(void*)> m_handle;
};
