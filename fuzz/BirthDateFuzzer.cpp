// Any text through ParseBirthDate: a date value that decodes back to a valid
// date, or EConvertError with its message. And the round trip of a valid
// date of years 1 to 9999: text, date value, the same date.
#include "FuzzCheck.h"
#include "engine/Calendar.h"
#include "engine/DateValue.h"
#include "engine/Errors.h"
#include "engine/LifeSpan.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const double value = talvane::ParseBirthDate(text);
        const year_month_day date = talvane::DecodeDate(value);
        FUZZ_CHECK(date.ok());
        FUZZ_CHECK(talvane::EncodeDate(date) == value);
    } catch (const talvane::EConvertError& e) {
        // what() ends at the first NUL of the text, if it has one.
        const std::string expected = "'" + text + "' is not a valid date and time";
        FUZZ_CHECK(std::strcmp(e.what(), expected.c_str()) == 0);
    }

    if (size < 4) return 0;
    const unsigned y = 1 + (data[0] | data[1] << 8) % 9999;
    const unsigned m = 1 + data[2] % 12;
    const unsigned d = 1 + data[3] % talvane::DaysOfMonth(y, m);
    const year_month_day date{year{static_cast<int>(y)}, month{m}, day{d}};
    const std::string yearText = talvane::PaddedNumber(static_cast<int>(y), 4);
    const std::string monthText = talvane::ItemText(static_cast<int>(m));
    const std::string dayText = talvane::ItemText(static_cast<int>(d));
    const double value =
        talvane::ParseBirthDate(talvane::BirthDateText({yearText, monthText, dayText}));
    FUZZ_CHECK(talvane::DecodeDate(value) == date);
    FUZZ_CHECK(talvane::DeathDateText(value, 98).starts_with(yearText + "年" + monthText + "月"));
    return 0;
}
