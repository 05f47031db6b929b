#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

/// Processes events until the condition holds. False if it still does not when the time is up.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Processes events until the condition holds, and returns how long that took: the limit if it never does.
std::chrono::milliseconds timeUntil(const std::function<bool()>& condition,
                                    std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Whether something timed took its time: not noticeably less, and not more than `late` longer, as a busy machine may
/// add.
[[nodiscard]] testing::AssertionResult tookAbout(std::chrono::steady_clock::duration taken,
                                                 std::chrono::milliseconds planned,
                                                 std::chrono::milliseconds late = std::chrono::seconds(1));
