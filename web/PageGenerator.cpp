// page_generator: the parts of the site made from the component table.
//   page_generator html|css|manifest|characters|carried [FILE=PUBLISHED …]
// writes index.html, the table's rules of talvane.css, manifest.webmanifest,
// the characters the program can show or those the styles carry themselves
// to standard output; each pair
// names the file the site publishes for a file of the build. Run under node
// by the site's assembly (make-site.sh).
#include "web/Page.h"

#include <cstdio>
#include <iostream>
#include <map>

namespace talvane::web {
namespace {

std::map<std::string, std::string, std::less<>>& PublishedNames() {
    static std::map<std::string, std::string, std::less<>> names;
    return names;
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Rem(int pixels) {
    return std::to_string(pixels) + "rem";
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

std::string Published(std::string_view file) {
    const auto found = PublishedNames().find(file);
    return found == PublishedNames().end() ? std::string(file) : found->second;
}

void Publish(std::string_view file, std::string_view as) {
    PublishedNames().insert_or_assign(std::string(file), std::string(as));
}

TRect BackgroundArea() {
    const TComponent& background = Component(TComponentId::imgMain);
    const TSize size = PictureSize(background.Picture);
    return {background.Bounds.Left, background.Bounds.Top, size.Width, size.Height};
}

} // namespace talvane::web

int main(int argc, char* argv[]) {
    using namespace talvane::web;
    const std::string what = argc > 1 ? argv[1] : "";
    for (int i = 2; i < argc; ++i) {
        const std::string_view pair = argv[i];
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            std::cerr << "page_generator: not FILE=PUBLISHED: " << pair << "\n";
            return 2;
        }
        Publish(pair.substr(0, equals), pair.substr(equals + 1));
    }
    if (what == "html")
        PageHtml(std::cout);
    else if (what == "css")
        PageStyles(std::cout);
    else if (what == "manifest")
        PageManifest(std::cout);
    else if (what == "characters")
        PageCharacters(std::cout);
    else if (what == "carried")
        std::cout << kCarriedCharacters << "\n";
    else {
        std::cerr
            << "usage: page_generator html|css|manifest|characters|carried [FILE=PUBLISHED …]\n";
        return 2;
    }
    return 0;
}
