// The manifest that makes the site an installable app, and the characters
// the program can show (form/Characters.h), to which the fonts are subset.
#include "form/Boxes.h"
#include "form/Characters.h"
#include "web/Page.h"

#include <cstdio>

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
        << "  \"theme_color\": " << Json(Hex(kPanelRed.Rgb)) << ",\n  \"icons\": [\n";
    for (std::size_t i = 0; i < kIconSizes.size(); ++i) {
        const std::string size = std::to_string(kIconSizes[i]);
        out << "    {\"src\": " << Json(Published(IconFile(kIconSizes[i])))
            << ", \"sizes\": " << Json(size + "x" + size) << ", \"type\": \"image/png\"}"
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
