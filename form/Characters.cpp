#include "form/Characters.h"

#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "form/Actions.h"
#include "form/Boxes.h"
#include "form/Card.h"
#include "form/Components.h"
#include "form/Loading.h"

namespace talvane {

std::set<std::string> CharactersOf(std::string_view utf8) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: "年" starts with 0xE5, so 3 bytes. It is at least 1, so
        // the loop advances, and substr shortens a sequence cut off at the end.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        seen.insert(std::string(utf8.substr(i, length)));
        i += length;
    }
    return seen;
}

std::set<std::string> ShownCharacters() {
    std::string all;
    for (const TComponent& c : kComponents)
        for (const std::string_view text : {c.Caption, c.AccessibleName, c.AccessibleDescription})
            all += text;
    for (const std::string_view text :
         {kForm.Caption, kWarningBoxTitle, kBoxButtonText, kLoadingText, kLoadFailedText,
          kNoScriptText, kOfflineFailedText})
        all += text;
    for (const auto& texts : {BmiTexts(), MeasureTexts(), LifeSpanTexts()})
        for (const std::string_view text : texts)
            all += text;
    for (const std::string_view text : CardWords())
        all += text;
    for (const std::string_view text : PageActionTexts())
        all += text;
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    std::set<std::string> shown = CharactersOf(all);
    shown.erase("\n"); // a line break is no glyph
    return shown;
}

} // namespace talvane
