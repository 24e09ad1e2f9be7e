#include "tests/support/TableFacts.h"

#include "form/Boxes.h"
#include "form/Components.h"
#include "form/Json.h"
#include "form/Loading.h"
#include "form/Reading.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace talvane::test {
namespace {

std::string Json(std::string_view text) {
    return JsonString(text);
}

std::string Json(bool value) {
    return value ? "true" : "false";
}

std::string Json(int value) {
    return std::to_string(value);
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string_view RoleName(TRole role) {
    switch (role) {
    case TRole::None: return "none";
    case TRole::StaticText: return "text";
    case TRole::ComboBox: return "combobox";
    case TRole::EditableText: return "entry";
    case TRole::PushButton: return "button";
    case TRole::Link: return "link";
    }
    return "?";
}

// The colour as CSS and the tests' pixel checks take it; the system's
// window-text colour is null.
std::string Colour(TColor color) {
    return color.System ? "null" : Json("#" + Hex(color.Rgb));
}

std::string Font(const TFontSpec& font) {
    return "{\"face\": " + Json(DesignFaceName(font.Face)) +
           ", \"pixels\": " + Json(font.PixelHeight()) + ", \"color\": " + Colour(font.Color) +
           ", \"bold\": " + Json(font.Bold) + "}";
}

std::string Bounds(const TRect& r) {
    return "[" + Json(r.Left) + ", " + Json(r.Top) + ", " + Json(r.Width) + ", " + Json(r.Height) +
           "]";
}

// As a reader first meets it: an empty label that acts is no target yet.
TReading FirstReading(const TComponent& c) {
    return ReadingOf(c.Id, c.Caption, {}, {}, OfferedWith(c, c.Caption));
}

std::string ComponentJson(const TComponent& c) {
    const TReading reading = FirstReading(c);
    return "{\"bounds\": " + Bounds(c.Bounds) + ", \"caption\": " + Json(c.Caption) +
           ", \"font\": " + Font(c.Font) + ", \"visible\": " + Json(c.Visible) +
           ", \"tabOrder\": " + Json(c.TabOrder) + ", \"role\": " + Json(RoleName(c.Role)) +
           ", \"accessibleName\": " + Json(c.AccessibleName) +
           ", \"accessibleDescription\": " + Json(c.AccessibleDescription) +
           ", \"reading\": {\"name\": " + Json(reading.Name) +
           ", \"description\": " + Json(reading.Description) +
           ", \"shown\": " + Json(reading.Shown) + "}}";
}

const TComponent* Named(std::string_view name) {
    for (const TComponent& c : kComponents)
        if (c.Name == name) return &c;
    return nullptr;
}

} // namespace

std::string TableFactsJson() {
    std::string out =
        "{\n  \"form\": {\"caption\": " + Json(kForm.Caption) +
        ", \"clientWidth\": " + Json(kForm.ClientWidth) +
        ", \"clientHeight\": " + Json(kForm.ClientHeight) + ", \"color\": " + Colour(kForm.Color) +
        ", \"foldAt\": " + Json(kForm.FoldAt) +
        "},\n  \"boxes\": {\"warningTitle\": " + Json(kWarningBoxTitle) +
        ", \"buttonText\": " + Json(kBoxButtonText) + ", \"font\": " + Font(kBoxFont) +
        "},\n  \"loading\": {\"loading\": " + Json(kLoadingText) +
        ", \"failed\": " + Json(kLoadFailedText) + ", \"noScript\": " + Json(kNoScriptText) +
        ", \"offlineFailed\": " + Json(kOfflineFailedText) + "},\n  \"components\": {";
    const char* separator = "\n";
    for (const TComponent& c : kComponents) {
        out += separator + std::string("    ") + Json(c.Name) + ": " + ComponentJson(c);
        separator = ",\n";
    }
    return out + "\n  }\n}\n";
}

std::optional<std::string> TableField(std::string_view name, std::string_view field) {
    const TComponent* c = Named(name);
    if (!c) return std::nullopt;
    const TRect& r = c->Bounds;
    if (field == "bounds")
        return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " +
               std::to_string(r.Width) + " " + std::to_string(r.Height);
    if (field == "caption") return std::string(c->Caption);
    if (field == "colour") return c->Font.Color.System ? "000000" : Hex(c->Font.Color.Rgb);
    if (field == "name") return FirstReading(*c).Name;
    if (field == "description") return std::string(c->AccessibleDescription);
    return std::nullopt;
}

} // namespace talvane::test
