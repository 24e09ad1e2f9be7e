// The calculate request on plain values: the height, the weight only after a
// valid height, the BMI, its message, then the estimate. The window reads
// its controls into a TCalcInput and shows the outcome, in that order.
#pragma once

#include "engine/Decimal.h"
#include "engine/LifeSpan.h"

#include <optional>
#include <string>

namespace talvane {

enum class TEntry { None, Height, Weight };

struct TCalcInput {
    std::string HeightText;
    std::string WeightText;
    TSelections Selections;
    TBirthDateTexts BirthDate;
    double Now = 0; // the current moment as a date value
    std::string Separator{kDefaultSeparator};
};

struct TCalcOutcome {
    TEntry Rejected = TEntry::None; // the entry whose warning is shown
    std::string Warning;
    double Bmi = 0;                 // 0: nothing more is shown
    std::string BmiMessage;         // set once the BMI is above 0
    std::optional<TDeathEstimate> Estimate;
    std::string Error;              // the error that ended the request, shown last
};

TCalcOutcome CalculateRequest(const TCalcInput& input);

} // namespace talvane
