#pragma once

#include <QString>

#include <stdexcept>

/// An error whose message is written for the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);

    QString message() const;
};

/// The user's text for the exception being handled, whatever its type. Call it inside a catch block only.
QString currentExceptionMessage();
