#include "engine/Calendar.h"

#include <charconv>

namespace talvane {
namespace {

namespace chrono = std::chrono;

// The texts are always list items, so they always hold a number.
int NumberOf(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void Fill(TPickList& list, int first, int last, int selected) {
    list.Items.clear();
    for (int n = first; n <= last; ++n)
        list.Items.push_back(ItemText(n));
    list.ItemIndex = selected - first;
}

} // namespace

int DaysOfMonth(int year, int month) {
    const chrono::year_month_day_last last{
        chrono::year{year}, chrono::month_day_last{chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsValidDate(int year, int month, int day) {
    // chrono keeps the month and the day in a byte: 257 would pass as 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return chrono::year_month_day{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                  chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

std::string PaddedNumber(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string ItemText(int number) {
    return PaddedNumber(number, 2);
}

const std::string& TPickList::Text() const {
    static const std::string none;
    return ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size())
               ? Items[static_cast<std::size_t>(ItemIndex)]
               : none;
}

void TBirthDateLists::ResetDates(std::chrono::year_month_day today) {
    const int month = static_cast<int>(static_cast<unsigned>(today.month()));
    Fill(Year, kFirstYear, kLastYear, kDefaultYear);
    Fill(Month, 1, 12, month);
    // For the year shown, not today's: in a leap February the list would
    // otherwise offer 2015-02-29.
    FillDays(kDefaultYear, month, static_cast<int>(static_cast<unsigned>(today.day())));
}

void TBirthDateLists::RebuildDays() {
    FillDays(NumberOf(Year.Text()), NumberOf(Month.Text()), NumberOf(Day.Text()));
}

void TBirthDateLists::FillDays(int year, int month, int preferredDay) {
    if (month < 1 || month > 12) return; // lists not filled yet
    const int last = DaysOfMonth(year, month);
    Fill(Day, 1, last, preferredDay >= 1 && preferredDay <= last ? preferredDay : 1);
}

} // namespace talvane
