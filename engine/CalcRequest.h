// The calculate request: the height, the weight only after a valid height,
// the BMI, its message, then the estimate. The two measurements come from a
// reader, which reports a rejected entry itself: the window answers with its
// warning box, TEntryTexts (for plain values) by remembering it.
#pragma once

#include "engine/Decimal.h"
#include "engine/LifeSpan.h"

#include <optional>
#include <string>

namespace talvane {

// Where the request reads the measurements: each read gives the measurement,
// or 0 once the rejection of its entry has been reported.
class TMeasureReader {
public:
    virtual ~TMeasureReader() = default;
    virtual double ReadHeight() = 0;
    virtual double ReadWeight() = 0;
};

enum class TEntry { None, Height, Weight };

// The two entry texts, checked with CheckHeight and CheckWeight; a rejection
// is remembered with its warning text.
class TEntryTexts final : public TMeasureReader {
public:
    TEntryTexts(std::string height, std::string weight, std::string separator = std::string(kDefaultSeparator));

    double ReadHeight() override;
    double ReadWeight() override;

    TEntry Rejected = TEntry::None;
    std::string Warning;
    bool WeightRead = false;

private:
    std::string height_, weight_, separator_;
};

// The height, then the weight only after a valid height, then
// BmiFromMeasures: the BMI, or 0. Throws EOverflow.
double CalcBmi(TMeasureReader& measures);

struct TCalcInput {
    TMeasureReader& Measures;
    TSelections Selections;
    TBirthDateTexts BirthDate;
    double Now = 0; // the current moment as a date value
    std::string Separator{kDefaultSeparator};
};

struct TCalcOutcome {
    double Bmi = 0;         // 0: nothing is shown (a rejected entry was reported)
    std::string BmiMessage; // set once the BMI is above 0
    std::optional<TDeathEstimate> Estimate;
    std::string Error;      // the error that ended the request, shown last
};

TCalcOutcome CalculateRequest(const TCalcInput& input);

} // namespace talvane
