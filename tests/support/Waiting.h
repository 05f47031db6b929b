#pragma once

#include <chrono>
#include <functional>

/// Processes events until the condition holds. False if it still does not when the time is up.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));
