// The life card's design facts: its size, colours, faces and the words its
// texts are made of. The headings and the notice are the window's own
// (the results' descriptions, the notice's lines), read from the component
// table; Card.cpp places everything on the card.
#pragma once

#include "form/Faces.h"
#include "form/Pictures.h"

#include <string_view>

namespace talvane {

// Card pixels at scale 1: a phone's portrait share. A front end draws it at
// twice this for a crisp picture, and fits it on one A4 page to print.
inline constexpr TSize kCardSize{1080, 1350};

// The band under the headings and a lived week are the window's panel red;
// a week left is an outline dark enough for 4.5:1 on the white, and this
// week the ink of the texts, larger, with two pointers and a word besides.
inline constexpr TColor kCardRed = kPanelRed;
inline constexpr TColor kCardPaper = kWhite;
inline constexpr TColor kCardInk{0x1F1F1F};
inline constexpr TColor kCardWeekLeft{0x767676};
inline constexpr TColor kCardQuiet{0x595959}; // the notice, the ages
inline constexpr TColor kCardRule{0xD9D9D9};  // the frame grey of the background

// Headings in the Hei face (the window's sans-serif stand-in), results in
// the Song face of the window's results.
inline constexpr TFontSpec kCardHeadingFont{TFace::SansSerif, -44, kWhite, true};
inline constexpr TFontSpec kCardDieDateFont{TFace::Song, -60, kWhite, true};
inline constexpr TFontSpec kCardSubheadingFont{TFace::SansSerif, -34, kWhite, true};
inline constexpr TFontSpec kCardTimeLeftFont{TFace::Song, -46, kWhite, true};
inline constexpr TFontSpec kCardLivedFont{TFace::Song, -40, kCardInk, true};
inline constexpr TFontSpec kCardWeeksFont{TFace::SansSerif, -30, kCardInk};
inline constexpr TFontSpec kCardAgeFont{TFace::SansSerif, -20, kCardQuiet};
inline constexpr TFontSpec kCardThisWeekFont{TFace::SansSerif, -24, kCardInk, true};
inline constexpr TFontSpec kCardBmiFont{TFace::Song, -30, kCardInk};
inline constexpr TFontSpec kCardNoticeFont{TFace::Song, -26, kCardQuiet};

// «已活 34年7个月,或者12645天»: whole calendar years and months, and days.
inline constexpr std::string_view kLivedWord = "已活 ";
inline constexpr std::string_view kLivedYearsWord = "年";
inline constexpr std::string_view kLivedMonthsWord = "个月,或者";
inline constexpr std::string_view kCardDaysWord = "天";
// «已活 1801周,共 5096周»: the grid's weeks lived, of all its weeks.
inline constexpr std::string_view kWeeksWord = "周,共 ";
inline constexpr std::string_view kWeeksEndWord = "周";
// In place of the time left once the date of death has passed:
// «预测的死亡日期已过 16453天».
inline constexpr std::string_view kPastWord = "预测的死亡日期已过 ";
// Beside the pointer at this week's row.
inline constexpr std::string_view kThisWeekWord = "本周";
// The card's notice: the window's notice from this word on.
inline constexpr std::string_view kNoticeFrom = "声明：";

} // namespace talvane
