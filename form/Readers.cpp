/*
 * Joins captions and descriptions into the texts a screen reader hears.
 */
#include "form/Readers.h"

#include <algorithm>

namespace talvane {
std::string ReadText(TComponentId label, std::string_view caption) {
    if (Component(label).ContinuesParagraph) return {};
    std::string text(caption);
    // The lines that follow it in the order a reader walks the window.
    const auto at = std::find(kReadingOrder.begin(), kReadingOrder.end(), label);
    // A label missing from the reading order leaves at on end(), which must not be stepped past;
    // nothing is added then. Later lines are joined without a separator, from their table
    // captions.
    for (auto next = at == kReadingOrder.end() ? at : at + 1;
         next != kReadingOrder.end() && Component(*next).ContinuesParagraph; ++next)
        text += Component(*next).Caption;
    return text;
}

std::string DescriptionWithHint(const TComponent& component, std::string_view hint) {
    std::string description(component.AccessibleDescription);
    if (!hint.empty()) {
        if (!description.empty()) description += '\n';
        description += hint;
    }
    return description;
}

} // namespace talvane
