// Every bit pattern of a double, NaN and the infinities included, through
// ValueText, FormatDecimals and RoundDecimals with 1 to 4 decimals: a text
// or a clear error, never undefined behaviour.
#include "FuzzCheck.h"
#include "RoundTrip.h"
#include "engine/Errors.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const int n = 1 + (size > sizeof x ? data[sizeof x] % 4 : 1);

    for (const std::string_view separator : {".", ","}) {
        const std::string text = talvane::ValueText(x, separator);
        if (!std::isfinite(x)) {
            FUZZ_CHECK(text == "NAN" || text == "INF" || text == "-INF");
        } else {
            CheckRoundTrip(x, separator);
        }
        try {
            const std::string rounded = talvane::FormatDecimals(n, x, separator);
            const std::size_t at = rounded.rfind(separator);
            FUZZ_CHECK(at != std::string::npos &&
                       rounded.size() - at - separator.size() == std::size_t(n));
            const double value = talvane::RoundDecimals(n, x);
            FUZZ_CHECK(std::isfinite(value));
            FUZZ_CHECK(talvane::NearestDouble(talvane::ParseDecimal(rounded, separator)) == value);
        } catch (const talvane::EConvertError&) {
            FUZZ_CHECK(!std::isfinite(x));
        } catch (const talvane::EOverflow&) {
            FUZZ_CHECK(std::fabs(x) > 1.797693134862e308);
        }
    }
    return 0;
}
