// The parts of the site made from the component table at build time
// (page_generator, run under node): the page, its styles, the manifest and
// the characters the fonts are subset to. Each file the page loads is
// asked for under the name it is published as (Published), which the site's
// assembly (make-site.sh) gives by content.
#pragma once

#include "form/Components.h"
#include "web/Fonts.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace talvane::web {

// Text for HTML content and attribute values.
std::string Escaped(std::string_view text);
// A length of the design: one rem is one pixel of the window.
std::string Rem(int pixels);
std::string Hex(std::uint32_t rgb);

// Where a file of the site (its name in the build: a picture's file as the
// table names it, or a file the site's assembly makes) is published; its own
// name where none was given.
std::string Published(std::string_view file);
void Publish(std::string_view file, std::string_view as);

// What the styles carry of the Song face themselves (a data address, so
// they are there at the first paint whatever becomes of the fonts): its
// digits, one run of code points, which no other face draws as narrow.
inline constexpr std::string_view kCarriedCharacters = "0123456789";

// The background picture's place: the window's margins lie outside it.
TRect BackgroundArea();

void PageHtml(std::ostream& out);       // index.html
void PageStyles(std::ostream& out);     // the table's rules of talvane.css
void PageManifest(std::ostream& out);   // manifest.webmanifest
void PageCharacters(std::ostream& out); // every character the program can show

} // namespace talvane::web
