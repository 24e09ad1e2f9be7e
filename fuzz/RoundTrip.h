// The number-text round trip: ValueText of a finite double, read back with
// ParseDecimal, gives a double whose text is the same; it is the double
// itself up to the 15 digits of the text (and exactly, for doubles that came
// from at most 15 significant digits).
#pragma once

#include "FuzzCheck.h"
#include "engine/Decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

inline double CheckRoundTrip(double value, std::string_view separator) {
    const std::string text = talvane::ValueText(value, separator);
    const auto number = talvane::TryParseDecimal(text, separator);
    FUZZ_CHECK(number.has_value());
    const auto back = talvane::NearestDouble(*number);
    if (!back) { // only the 15-digit rounding of numbers next to the largest double
        FUZZ_CHECK(std::fabs(value) > 1.797693134862e308);
        return value;
    }
    FUZZ_CHECK(talvane::ValueText(*back, separator) == text);
    const double tolerance =
        std::max(std::fabs(value) * 1e-14, std::numeric_limits<double>::denorm_min());
    FUZZ_CHECK(std::fabs(*back - value) <= tolerance);
    return *back;
}
