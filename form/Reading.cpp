#include "form/Reading.h"

#include "form/Readers.h"

#include <algorithm>

namespace talvane {
namespace {

// What the eye reads with a plain label, as one name: the heading drawn
// above a result, its text, the hint it shows, each left out where empty.
std::string WholeName(const TComponent& c, std::string text, std::string_view hint) {
    std::string name(c.AccessibleDescription);
    if (!name.empty() && !text.empty()) name += ' ';
    name += text;
    if (!name.empty() && !hint.empty()) name += '\n';
    name += hint;
    return name;
}

} // namespace

TReading ReadingOf(TComponentId component, std::string_view caption, std::string_view hint,
                   std::string value, bool target, TLabelDescriptions descriptions) {
    const TComponent& c = Component(component);
    const bool read =
        std::find(kReadingOrder.begin(), kReadingOrder.end(), component) != kReadingOrder.end();
    TReading reading;
    reading.Shown = read && ShownToReaders(c, target);
    reading.Role = reading.Shown || c.Role == TRole::None ? c.Role : TRole::StaticText;
    if (descriptions == TLabelDescriptions::Unread && c.Kind == TKind::Label &&
        c.Role == TRole::StaticText) {
        reading.Name = WholeName(c, ReadText(component, caption), hint);
        return reading;
    }
    reading.Name = c.AccessibleName.empty() && c.Kind == TKind::Label
                       ? ReadText(component, caption)
                       : std::string(c.AccessibleName);
    if (c.Kind == TKind::ComboBox || c.Kind == TKind::Edit) reading.Value = std::move(value);
    reading.Description = DescriptionWithHint(c, hint);
    return reading;
}

std::string AnnouncedText(TComponentId result, std::string_view caption) {
    const TComponent& c = Component(result);
    if (!c.AnnouncedWithHeading) return std::string(caption);
    return std::string(c.AccessibleDescription) + " " + std::string(caption);
}

std::string Announcement(std::span<const TComponentId> results,
                         std::span<const std::string, kComponentCount> captions) {
    std::string text;
    for (const TComponentId id : results) {
        const std::string& caption = captions[static_cast<std::size_t>(id)];
        // Skipped before the separator is added, so an empty caption leaves no double space.
        if (caption.empty()) continue;
        if (!text.empty()) text += ' ';
        text += AnnouncedText(id, caption);
    }
    return text;
}

std::string ChangedListAnnouncement(TComponentId list, std::string_view item) {
    return std::string(Component(list).AccessibleName) + " " + std::string(item);
}

} // namespace talvane
