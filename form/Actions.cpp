#include "form/Actions.h"

namespace talvane {
namespace {

constexpr std::string_view kSaveFailedOpen = "未能将图片保存到文件夹“";
constexpr std::string_view kSaveFailedClose =
    "”。请确认该文件夹可以写入、磁盘未满且同名文件未被占用，或另选一个文件夹。";

} // namespace

std::optional<TCommand> CommandOfKey(TKey key) {
    for (const TAction& action : kDesktopActions)
        if (action.Key == key) return action.Command;
    return std::nullopt;
}

std::string SaveFailedText(std::string_view folder) {
    return std::string(kSaveFailedOpen) + std::string(folder) + std::string(kSaveFailedClose);
}

std::vector<std::string_view> PageActionTexts() {
    std::vector<std::string_view> texts = {kCopyRefusedText, kShareFailedText};
    for (const TAction& action : kPageActions)
        texts.insert(texts.end(), {action.Caption, action.AccessibleName});
    return texts;
}

} // namespace talvane
