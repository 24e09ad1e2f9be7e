#include "form/ApplicationTexts.h"

namespace talvane {

std::string ApplicationTitle(std::string_view executablePath) {
    const auto folderEnd = executablePath.find_last_of("/\\");
    std::string_view name =
        folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    // The first character may take several bytes: its continuation bytes keep their case anyway.
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

} // namespace talvane
