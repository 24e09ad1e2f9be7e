// What the page says while the program itself is not there yet.
#pragma once

#include <string_view>

namespace talvane {

// What a page says where the program itself comes over the network: while
// it loads (the buttons not offered yet), and when it cannot arrive.
inline constexpr std::string_view kLoadingText = "正在载入…";
inline constexpr std::string_view kLoadFailedText = "程序未能载入。请检查网络后重新打开本页。";
// And where the browser runs no script at all.
inline constexpr std::string_view kNoScriptText = "本页需要 JavaScript，请启用后重新打开。";

} // namespace talvane
