/*
 * Runs one calculation from two measurements to an outcome the caller can show. CalculateRequest
 * has CalcBmi pull height and weight from a reader, then adds the message and the death estimate.
 * A rejected entry travels as a plain 0, because the reader has already reported it; overflow and
 * conversion errors end up as text in the outcome.
 */
#include "engine/CalcRequest.h"

#include "engine/Bmi.h"
#include "engine/Errors.h"
#include "engine/Measure.h"

namespace talvane {

TEntryTexts::TEntryTexts(std::string height, std::string weight, std::string separator)
    : height_(std::move(height)), weight_(std::move(weight)), separator_(std::move(separator)) {}

double TEntryTexts::ReadHeight() {
    const TMeasureResult result = CheckHeight(height_, separator_);
    if (!result.Valid()) {
        Rejected = TEntry::Height;
        Warning = result.Message;
    }
    return result.Value;
}

double TEntryTexts::ReadWeight() {
    WeightRead = true;
    const TMeasureResult result = CheckWeight(weight_, separator_);
    if (!result.Valid()) {
        Rejected = TEntry::Weight;
        Warning = result.Message;
    }
    return result.Value;
}

double CalcBmi(TMeasureReader& measures) {
    const double height = measures.ReadHeight();
    // Stopping here leaves the weight unread, so at most one entry is rejected per request.
    if (height == 0) return 0;
    const double weight = measures.ReadWeight();
    if (weight == 0) return 0;
    return BmiFromMeasures(height, weight);
}

TCalcOutcome CalculateRequest(const TCalcInput& input) {
    TCalcOutcome outcome;
    try {
        outcome.Bmi = CalcBmi(input.Measures);
        // Also ends the request when a valid pair gives a BMI that rounds to 0.
        if (!(outcome.Bmi > 0)) return outcome;
        outcome.BmiMessage = BmiMessageText(outcome.Bmi, input.Separator);
        // If this throws, the BMI and message set above stay in the outcome beside the error.
        outcome.Estimate = EstimateDeath(outcome.Bmi, input.Selections, input.BirthDate, input.Now);
    } catch (const EOverflow& e) {
        outcome.Error = e.what();
    } catch (const EConvertError& e) {
        outcome.Error = e.what();
    }
    return outcome;
}

} // namespace talvane
