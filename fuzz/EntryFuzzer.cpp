// Any text through the two entry checks and the number syntax, with "." and
// "," as the separator: a valid measurement lies above 0 and not above 250,
// a rejection carries its text, and numbers survive the text round trip.
#include "FuzzCheck.h"
#include "RoundTrip.h"
#include "engine/Measure.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {".", ","}) {
        for (const talvane::TMeasureResult& result :
             {talvane::CheckHeight(text, separator), talvane::CheckWeight(text, separator)}) {
            if (result.Valid()) {
                FUZZ_CHECK(result.Value > 0 && result.Value <= talvane::kMeasureLimit);
                CheckRoundTrip(result.Value, separator);
            } else {
                FUZZ_CHECK(result.Value == 0 && !result.Message.empty());
            }
        }
        const auto number = talvane::TryParseDecimal(text, separator);
        if (!number) continue;
        FUZZ_CHECK(number->Digits.empty() ||
                   (number->Digits.front() != '0' && number->Digits.back() != '0'));
        const auto value = talvane::NearestDouble(*number);
        if (!value || *value == 0) continue;
        const double back = CheckRoundTrip(*value, separator);
        if (number->Digits.size() <= 15 && std::fabs(*value) >= std::numeric_limits<double>::min())
            FUZZ_CHECK(back == *value);
    }
    return 0;
}
