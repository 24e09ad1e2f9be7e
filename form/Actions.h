// What the user can do with a calculation's card: the actions, their
// captions, accessible names and keys as each front end offers them, and
// the words the program says when one ends. When they are offered and what
// each does is TForm1's (UFrmMain.h); the desktop carries them out
// (Desktop.h).
#pragma once

#include "form/Keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvane {

enum class TCommand { ViewLife, Copy, Save, Print, Share };

struct TAction {
    TCommand Command;
    std::string_view Caption;        // a menu item's or a button's text
    std::string_view AccessibleName; // the caption without a dialog's ellipsis
    std::optional<TKey> Key{};       // its key anywhere in the window
    std::string_view KeyText{};      // the key as a menu shows it beside the caption
};

// The desktop's four, in the order the results' context menu lists them;
// the card window has the last three as buttons (CardWindow.h).
inline constexpr TAction kDesktopActions[] = {
    {TCommand::ViewLife, "查看我的一生", "查看我的一生"},
    {TCommand::Copy, "复制结果", "复制结果", TKey::CtrlC, "Ctrl+C"},
    {TCommand::Save, "保存图片…", "保存图片", TKey::CtrlS, "Ctrl+S"},
    {TCommand::Print, "打印…", "打印", TKey::CtrlP, "Ctrl+P"},
};

// The page's buttons under its card, in their order; 分享 only where the
// browser can share a file (TDesktop::CanShareCard).
inline constexpr TAction kPageActions[] = {
    {TCommand::Save, "保存图片", "保存图片"},
    {TCommand::Copy, "复制", "复制"},
    {TCommand::Share, "分享", "分享"},
    {TCommand::Print, "打印", "打印"},
};

constexpr const TAction& DesktopAction(TCommand command) {
    for (const TAction& action : kDesktopActions)
        if (action.Command == command) return action;
    return kDesktopActions[0];
}

// The action a key runs, if any.
std::optional<TCommand> CommandOfKey(TKey key);

// Said politely when an action succeeded: the text and the picture are on
// the clipboard, only the text is (a browser that takes no picture), the
// picture is saved (or handed to the browser's downloads).
inline constexpr std::string_view kCopiedText = "已复制";
inline constexpr std::string_view kCopiedTextOnlyText = "已复制文字";
inline constexpr std::string_view kSavedText = "已保存";

// The warning boxes of an action that failed (a cancelled one says nothing).
inline constexpr std::string_view kCopyRefusedText = "未能复制结果：剪贴板不可用。请重新复制。";
inline constexpr std::string_view kShareFailedText = "未能分享图片。";
// «未能将图片保存到文件夹“/home/li/图片”。…», naming the folder: a
// desktop's (a page's save is a download, which names none).
std::string SaveFailedText(std::string_view folder);

// What a page draws of the actions, for its fonts: its buttons' captions
// and the boxes it can show. (What they announce is spoken, not drawn; the
// desktop's texts are drawn in the desktop's full faces.)
std::vector<std::string_view> PageActionTexts();

} // namespace talvane
