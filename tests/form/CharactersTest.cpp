// What the program shows is made of the characters it publishes: every
// text the engine writes for a sweep of BMIs, selections and dates, every
// warning, and the table's texts. A character missing here would be missing
// from a page's fonts.
#include "form/Characters.h"

#include "engine/Bmi.h"
#include "engine/DateValue.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/Actions.h"
#include "form/Boxes.h"
#include "form/Card.h"
#include "form/Components.h"
#include "form/Loading.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

class CharactersTest : public ::testing::Test {
protected:
    const std::set<std::string> shown = ShownCharacters();

    void ExpectShown(const std::string& text) {
        for (const std::string& character : CharactersOf(text)) {
            if (character == "\n") continue; // a line break is no glyph
            EXPECT_TRUE(shown.contains(character)) << "«" << character << "» of «" << text << "»";
        }
    }
};

TEST_F(CharactersTest, EveryMessageTheEngineWrites) {
    for (double bmi = 0.01; bmi < 80; bmi += 0.37)
        for (const char* separator : {".", ","})
            ExpectShown(BmiMessageText(RoundDecimals(2, bmi), separator));
    for (const double bound : {18.5, 24.0, 27.0, 30.0, 40.0})
        ExpectShown(BmiMessageText(bound));
    for (const char* text : {"", "abc", "0", "1e9", "175"})
        for (const auto check : {CheckHeight, CheckWeight})
            ExpectShown(check(text, ".").Message);
}

TEST_F(CharactersTest, EveryExplanationAndResult) {
    for (const double bmi : {15.0, 20.0, 24.0, 28.0, 35.0, 45.0})
        for (int sex = 0; sex < 2; ++sex)
            for (int mind = 0; mind < 4; ++mind)
                for (int smoke = 0; smoke < 2; ++smoke) {
                    const TSelections selections{sex, mind, smoke};
                    ExpectShown(LifeSpanExplanation(bmi, selections));
                    const TDeathEstimate estimate =
                        EstimateDeath(bmi, selections, {"1990", "05", "20"}, 45658.5);
                    ExpectShown(estimate.DieDateText + estimate.TimeLeftText);
                }
}

TEST_F(CharactersTest, EveryTextOfTheTable) {
    for (const TComponent& c : kComponents)
        ExpectShown(std::string(c.Caption) + std::string(c.AccessibleName) +
                    std::string(c.AccessibleDescription));
    ExpectShown(std::string(kForm.Caption) + std::string(kWarningBoxTitle) +
                std::string(kBoxButtonText) + std::string(kLoadingText) +
                std::string(kLoadFailedText) + std::string(kNoScriptText) +
                std::string(kOfflineFailedText));
}

// A page draws the card and its own actions in its own faces.
TEST_F(CharactersTest, EveryTextOfTheCardAndThePagesActions) {
    const double birth = EncodeDate(std::chrono::year{1990} / 5 / 20);
    for (const int years : {65, 98, 103})
        // 2025-01-01 at noon, and long after every date of death
        for (const double now : {45658.5, 80000.5})
            for (const TDrawStep& step : MakeCard({birth, years, now, BmiMessageText(22.86)}).Steps)
                ExpectShown(step.Text);
    for (const TAction& action : kPageActions)
        ExpectShown(std::string(action.Caption) + std::string(action.AccessibleName));
    ExpectShown(std::string(kCopyRefusedText) + std::string(kShareFailedText));
}

} // namespace
} // namespace talvane
