// Sets a variable for the length of a scope and gives it back its earlier
// value at the end, however the scope is left.
#pragma once

#include <utility>

namespace talvane::win32 {

template <class T> class TScopedValue {
public:
    TScopedValue(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { variable_ = std::move(previous_); }

private:
    T& variable_;
    T previous_;
};

} // namespace talvane::win32
