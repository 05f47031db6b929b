#pragma once

#include <utility>

/// Stores a value that differs and says whether it did: the first line of nearly every property writer.
template <typename Field, typename Value>
[[nodiscard]] bool assign(Field& field, Value&& value)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}
