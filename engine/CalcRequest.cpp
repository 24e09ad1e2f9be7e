#include "engine/CalcRequest.h"

#include "engine/Bmi.h"
#include "engine/Errors.h"
#include "engine/Measure.h"

namespace talvane {

TCalcOutcome CalculateRequest(const TCalcInput& input) {
    TCalcOutcome outcome;
    const TMeasureResult height = CheckHeight(input.HeightText, input.Separator);
    if (!height.Valid()) {
        outcome.Rejected = TEntry::Height;
        outcome.Warning = height.Message;
        return outcome;
    }
    const TMeasureResult weight = CheckWeight(input.WeightText, input.Separator);
    if (!weight.Valid()) {
        outcome.Rejected = TEntry::Weight;
        outcome.Warning = weight.Message;
        return outcome;
    }
    try {
        outcome.Bmi = BmiFromMeasures(height.Value, weight.Value);
        if (!(outcome.Bmi > 0)) return outcome;
        outcome.BmiMessage = BmiMessageText(outcome.Bmi, input.Separator);
        outcome.Estimate = EstimateDeath(outcome.Bmi, input.Selections, input.BirthDate, input.Now);
    } catch (const EOverflow& e) {
        outcome.Error = e.what();
    } catch (const EConvertError& e) {
        outcome.Error = e.what();
    }
    return outcome;
}

} // namespace talvane
