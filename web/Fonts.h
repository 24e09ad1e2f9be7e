// The web fonts that stand for the design's faces: the page's styles
// declare and use them (PageStyles.cpp), and the page paints the life card
// in them (WebFront.cpp hands the card's fonts over by these names).
#pragma once

#include "form/Faces.h"

#include <string>

namespace talvane::web {

// 宋体 where the system has it, else the subset of its stand-in shipped
// with the site (an installed stand-in is not asked for: the subset draws
// alike everywhere, outlines only); until that comes, or if it does not,
// its digits from the styles themselves.
inline std::string FontFamily(TFace face) {
    return face == TFace::Song ? "TalvaneSong, TalvaneDigits" : "TalvaneSans";
}

} // namespace talvane::web
