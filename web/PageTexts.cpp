// The manifest that makes the site an installable app, and the characters
// the program can show (form/Characters.h), to which the fonts are subset.
#include "form/Boxes.h"
#include "form/Characters.h"
#include "form/Json.h"
#include "web/Page.h"

namespace talvane::web {

void PageManifest(std::ostream& out) {
    out << "{\n  \"name\": " << JsonString(kForm.Caption) << ",\n"
        << "  \"short_name\": " << JsonString(kWarningBoxTitle) << ",\n"
        << "  \"lang\": \"zh-CN\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n"
        << "  \"display\": \"standalone\",\n"
        << "  \"background_color\": " << JsonString(Hex(kForm.Color.Rgb)) << ",\n"
        << "  \"theme_color\": " << JsonString(Hex(kPanelRed.Rgb)) << ",\n  \"icons\": [\n";
    for (std::size_t i = 0; i < kIconSizes.size(); ++i) {
        const std::string size = std::to_string(kIconSizes[i]);
        out << "    {\"src\": " << JsonString(Published(IconFile(kIconSizes[i])))
            << ", \"sizes\": " << JsonString(size + "x" + size) << ", \"type\": \"image/png\"}"
            << (i + 1 < kIconSizes.size() ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
}

void PageCharacters(std::ostream& out) {
    for (const std::string& character : ShownCharacters())
        out << character;
    out << "\n";
}

} // namespace talvane::web
