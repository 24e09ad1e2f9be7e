// Correctly rounded conversions between a double and decimal text. The
// standard library's <charconv> where it has them for floating point;
// emscripten's libc++ 13 has not, and there the C library's snprintf and
// strtod stand in: musl's are correctly rounded too, and its locale is
// always "C", so the point is ".".
#pragma once

#include <charconv>
#include <system_error>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace talvane {

// |x| (finite, not zero) as "d.ddddddddddddddddde±x": 17 digits after the point.
inline std::to_chars_result ScientificText17(char* first, char* last, double x) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, x, std::chars_format::scientific, 17);
#else
    const int length = std::snprintf(first, static_cast<std::size_t>(last - first), "%.17e", x);
    if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
    return {first + length, std::errc{}};
#endif
}

// A whole decimal text ("ddd…e±x") to the nearest double; result_out_of_range
// where it lies beyond the largest finite double or rounds to zero.
inline std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    const std::string text(first, last); // strtod wants an end
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // A result below the normal range that is not zero is still the nearest double.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
#endif
}

} // namespace talvane
