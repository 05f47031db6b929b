#include "platform/system/Exception.h"

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString Exception::message() const
{
    return QString::fromUtf8(what());
}

QString currentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "Unknown error.";
    }
}
