// The manifest that makes the site an installable app, and the characters
// the program can show, to which the fonts are subset.
#include "engine/Bmi.h"
#include "engine/LifeSpan.h"
#include "engine/Measure.h"
#include "web/Page.h"

#include <set>
#include <sstream>

namespace talvane::web {
namespace {

// A JSON string: quoted, with its quotes, backslashes and control characters escaped.
std::string Json(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

void PageManifest(std::ostream& out) {
    out << "{\n  \"name\": " << Json(kForm.Caption) << ",\n"
        << "  \"short_name\": " << Json(kWarningBoxTitle) << ",\n"
        << "  \"lang\": \"zh-CN\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n"
        << "  \"display\": \"standalone\",\n"
        << "  \"background_color\": " << Json(Hex(kForm.Color.Rgb)) << ",\n"
        << "  \"theme_color\": \"#CD1400\",\n  \"icons\": [\n";
    for (std::size_t i = 0; i < kIconSizes.size(); ++i) {
        const std::string size = std::to_string(kIconSizes[i]);
        out << "    {\"src\": " << Json(Published(IconFile(kIconSizes[i])))
            << ", \"sizes\": " << Json(size + "x" + size) << ", \"type\": \"image/png\"}"
            << (i + 1 < kIconSizes.size() ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
}

// Every character the program can show in its own faces: captions, list
// items, results, messages, the boxes' and the page's own texts, and
// printable ASCII for the numbers and what the user types.
void PageCharacters(std::ostream& out) {
    std::ostringstream all;
    for (const TComponent& c : kComponents)
        all << c.Caption << c.AccessibleName << c.AccessibleDescription;
    all << kWarningBoxTitle << kBoxButtonText << kForm.Caption << kLoadingText << kLoadFailedText;
    for (const TChoice& choice : kSexChoices)
        all << choice.Item;
    for (const TChoice& choice : kMindChoices)
        all << choice.Item;
    for (const TChoice& choice : kSmokeChoices)
        all << choice.Item;
    for (const char* text : {"", "abc", "0", "300"}) {
        all << CheckHeight(text, ".").Message << CheckWeight(text, ".").Message;
    }
    for (const double bmi : {45.0, 35.0, 28.0, 25.0, 20.0, 15.0})
        all << BmiMessageText(bmi, ".") << LifeSpanExplanation(bmi, {})
            << LifeSpanExplanation(bmi, {1, 3, 0});
    for (int mind = 0; mind < 4; ++mind)
        all << LifeSpanExplanation(22, {1, mind, 0});
    const TDeathEstimate estimate = EstimateDeath(22.86, {}, {"1990", "05", "20"}, 45658.5);
    all << estimate.DieDateText << estimate.TimeLeftText;
    for (char c = ' '; c <= '~'; ++c)
        all << c;
    // Each character once, in UTF-8.
    const std::string text = all.str();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        seen.insert(text.substr(i, length));
        i += length;
    }
    for (const std::string& character : seen)
        out << character;
    out << "\n";
}

} // namespace talvane::web
