// What assistive technology is told of the window, decided once for every
// front end: each component's role, name, value and description, whether a
// reader meets it at all, and what one calculation announces. A front end
// maps these facts onto its platform (AT-SPI, MSAA, ARIA); it never reads a
// caption back out of its toolkit to work out what a reader hears.
#pragma once

#include "form/Components.h"

#include <span>
#include <string>
#include <string_view>

namespace talvane {

struct TReading {
    TRole Role = TRole::None;
    std::string Name;
    std::string Value;       // a list's picked item, an entry's text
    std::string Description; // a unit, a result's heading, the hint a label shows
    bool Shown = false;      // walked by a reader; otherwise kept from readers altogether
};

// Whether the platform's screen readers read a plain label's description.
// Orca reads none on AT-SPI: there a plain label (a result) is read as one
// name, its heading before its text and its hint after it, and has no
// description.
enum class TLabelDescriptions { Read, Unread };

// The reading of a component with the caption, hint and value it has now,
// and whether it is a target now (TForm1::IsTabStop). A component no reader
// meets (the background, the hidden pictures, an empty label that acts, a
// paragraph's later lines) is not shown, and a target that is none now is
// plain text.
TReading ReadingOf(TComponentId component, std::string_view caption, std::string_view hint,
                   std::string value, bool target,
                   TLabelDescriptions descriptions = TLabelDescriptions::Read);

// A result as one announcement says it: with its heading where the text
// alone does not say what it is.
std::string AnnouncedText(TComponentId result, std::string_view caption);

// The announcement of the results a request wrote (given in reading order),
// each once, joined by a space; empty when it wrote none. captions holds
// every component's caption by TComponentId.
std::string Announcement(std::span<const TComponentId> results,
                         std::span<const std::string, kComponentCount> captions);

// A list whose pick the program changed while the focus is elsewhere (a
// day the new month lacks), as an announcement says it: its name, its item.
std::string ChangedListAnnouncement(TComponentId list, std::string_view item);

} // namespace talvane
