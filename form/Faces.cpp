/*
 * Looks up a fixed list of names for a face; the design name is the head of that same list, so the
 * first entry must stay first.
 */
#include "form/Faces.h"

namespace talvane {
namespace {

constexpr std::string_view kSongNames[] = {
    "宋体", "SimSun", "AR PL UMing CN", "AR PL SungtiL GB", "Songti SC", "STSong",
};
constexpr std::string_view kSansSerifNames[] = {
    "MS Sans Serif",
    "WenQuanYi Micro Hei",
    "Microsoft YaHei",
    "PingFang SC",
};

} // namespace

std::string_view DesignFaceName(TFace face) {
    return FaceNames(face).front();
}

std::span<const std::string_view> FaceNames(TFace face) {
    if (face == TFace::SansSerif) return kSansSerifNames;
    return kSongNames;
}

} // namespace talvane
