#pragma once

#include <utility>

/// Hands the exception being handled to the application, which shows it. Call it inside a catch block only.
void reportCurrentException() noexcept;

/// Runs code that Qt has called and that may raise, such as an event handler: no exception may unwind through Qt.
template <typename Action>
void guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        reportCurrentException();
    }
}
