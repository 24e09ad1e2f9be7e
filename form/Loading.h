// What the page says while the program itself is not there yet, and how
// long it waits for it.
#pragma once

#include <chrono>
#include <string_view>

namespace talvane {

// What a page says where the program itself comes over the network: while
// it loads (the buttons not offered yet), and when it cannot arrive.
inline constexpr std::string_view kLoadingText = "正在载入…";
inline constexpr std::string_view kLoadFailedText = "程序未能载入。请检查网络后重新打开本页。";
// And where the browser runs no script at all.
inline constexpr std::string_view kNoScriptText = "本页需要 JavaScript，请启用后重新打开。";
// Where the page could not keep itself for use without a network.
inline constexpr std::string_view kOfflineFailedText = "本页未能保存，无网络时无法打开。";

// Past this, from the page's start, a program or a page script still not
// there counts as lost, as a missing one does. A phone on slow 3G (50 KB/s,
// 2 s round trips, its processor six times slower) has the program there
// after about 9 s.
inline constexpr std::chrono::seconds kLoadLimit{20};

} // namespace talvane
