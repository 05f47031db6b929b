#pragma once

#include <QFileDevice>
#include <QString>

#include <linux/capability.h>

/// Takes the right to read a file away from the calling thread while it lasts, also from the superuser: the file's
/// mode allows nobody, and the thread gives up its power to pass over modes. Both come back at its end.
class Unreadable {
public:
    explicit Unreadable(const QString& path);
    ~Unreadable();
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_mode;
    __user_cap_data_struct m_capabilities[_LINUX_CAPABILITY_U32S_3]{};
};
