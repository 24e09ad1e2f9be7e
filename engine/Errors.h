// The errors the engine raises. Each carries the exact message the user sees
// in the application's error box. Only the calculate request catches them,
// to hand them to the window as its outcome.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace talvane {

// A text that is not a number or not a date.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static EConvertError NotAFloat(std::string_view text) {
        return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    static EConvertError NotADate(std::string_view text) {
        return EConvertError("'" + std::string(text) + "' is not a valid date and time");
    }
};

// A result beyond the largest finite double.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

} // namespace talvane
