#pragma once

#include <QtGlobal>

#include <unistd.h>

/// Owns a file descriptor.
class Descriptor {
    Q_DISABLE_COPY_MOVE(Descriptor)

public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (isOpen())
            ::close(m_descriptor);
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};
