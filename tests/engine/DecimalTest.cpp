/*
 * Checks how text becomes a decimal number and a double, and how a double becomes text again, in
 * full or rounded to a count of decimals. Reading has two steps: the text gives a sign, digits and
 * a power of ten, and a second step picks the nearest double, so a number can read well and still
 * have no double. Larger sets of cases are tables: a struct holds a row, a parameterized test
 * checks it, and a stream operator describes the row in failure messages. The long threshold
 * constant must stay exact to the digit, because border rows are built from its prefixes and
 * neighbours.
 */
#include "engine/Decimal.h"

#include "engine/Errors.h"
#include "tests/engine/ThrowsWithMessage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace talvane {
namespace {

// Serves as a value that is finite itself but whose 15-digit text, 1.79769313486232E308, lies
// above it. That makes it both the last number that reads as a double and the one that overflows
// when rounded.
constexpr double kMax = std::numeric_limits<double>::max();
// Together with its negative and NaN it covers the inputs that have a text in ValueText but are
// errors for the rounding functions.
constexpr double kInf = std::numeric_limits<double>::infinity();

// --- ParseDecimal: the entry syntax --------------------------------------------------------

struct SyntaxCase {
    // The bytes go to the parser as written, so a row may hold blanks, control characters or
    // multi-byte digits.
    const char* Text;
    // This replaces the point rather than adding a second choice: "1.70" fails when the separator
    // is a comma, just as "1,70" fails when it is a point.
    const char* Separator;
    // When this is false the test stops at the missing result, and the 0 in the Value column is a
    // filler that is not compared.
    bool Reads;
    double Value; // when read, its nearest double
};

// The separator is printed beside the text because the same text can read with one separator and
// fail with another. The quotes make leading and trailing blanks visible.
std::ostream& operator<<(std::ostream& out, const SyntaxCase& c) {
    return out << "«" << c.Text << "» with «" << c.Separator << "»";
}

// The rows fix these rules: blanks around the number are skipped, but tabs, line ends and blanks
// inside it are not; a lone separator reads as zero; an exponent letter without digits counts as
// no exponent, so "5E-" is 5. Something must stand before the exponent letter, so "e5" fails while
// "-.e" reads. An enormous exponent must not wrap around: with a plus it fails as out of range,
// with a minus it reads as zero.
class ParseDecimalSyntax : public testing::TestWithParam<SyntaxCase> {};

TEST_P(ParseDecimalSyntax, ReadsOrFails) {
    const SyntaxCase& c = GetParam();
    const auto number = TryParseDecimal(c.Text, c.Separator);
    // ASSERT rather than EXPECT, because the next step dereferences the optional. If a text that
    // should read does not, the test ends here instead of touching an empty result.
    ASSERT_EQ(number.has_value(), c.Reads) << "«" << c.Text << "»";
    if (c.Reads) {
        // NearestDouble returns an optional as well, and an empty one compares unequal to a
        // number, so a lost value fails here too. The comparison is exact, but it treats -0 and 0
        // as equal, which is why the row "-.e" can expect plain 0.
        EXPECT_EQ(NearestDouble(*number), c.Value) << "«" << c.Text << "»";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalSyntax, testing::Values(
    SyntaxCase{"170", ".", true, 170},
    SyntaxCase{" 170 ", ".", true, 170},
    SyntaxCase{"   170", ".", true, 170},
    SyntaxCase{"+170", ".", true, 170},
    SyntaxCase{"-170", ".", true, -170},
    SyntaxCase{"1.7e2", ".", true, 170},
    SyntaxCase{"1.7E+2", ".", true, 170},
    SyntaxCase{"17000e-2", ".", true, 170},
    SyntaxCase{"170.", ".", true, 170},
    SyntaxCase{".", ".", true, 0},
    SyntaxCase{"5.", ".", true, 5},
    SyntaxCase{".5", ".", true, 0.5},
    SyntaxCase{"5e", ".", true, 5},
    SyntaxCase{"5E-", ".", true, 5},
    SyntaxCase{"-.e", ".", true, 0},
    SyntaxCase{"0012.3400", ".", true, 12.34},
    SyntaxCase{"1,7e2", ",", true, 170},
    SyntaxCase{",5", ",", true, 0.5},
    SyntaxCase{"", ".", false, 0},
    SyntaxCase{" ", ".", false, 0},
    SyntaxCase{"+", ".", false, 0},
    SyntaxCase{"-", ".", false, 0},
    SyntaxCase{"e5", ".", false, 0},
    SyntaxCase{"170cm", ".", false, 0},
    SyntaxCase{"1,70", ".", false, 0},
    SyntaxCase{"1.70", ",", false, 0},
    SyntaxCase{"1,700.5", ".", false, 0},
    SyntaxCase{"17 0", ".", false, 0},
    SyntaxCase{"- 170", ".", false, 0},
    SyntaxCase{"+-170", ".", false, 0},
    SyntaxCase{"\t170", ".", false, 0},
    SyntaxCase{"170\t", ".", false, 0},
    SyntaxCase{"1.2.3", ".", false, 0},
    SyntaxCase{"1e2.5", ".", false, 0},
    SyntaxCase{"1e2e3", ".", false, 0},
    SyntaxCase{"０", ".", false, 0},         // full-width digit
    SyntaxCase{"１７０", ".", false, 0},
    SyntaxCase{"170\n", ".", false, 0},
    SyntaxCase{"0x10", ".", false, 0},
    SyntaxCase{"inf", ".", false, 0},
    SyntaxCase{"nan", ".", false, 0},
    SyntaxCase{"1e4933", ".", false, 0},  // beyond the extended range
    SyntaxCase{"1e99999999999999999999999", ".", false, 0},
    SyntaxCase{"1e-99999999999999999999999", ".", true, 0}
));
// clang-format on

TEST(ParseDecimal, FailsBeyondTheExtendedRange) {
    // The separator is left out here, so these calls also rely on the point being the default.
    EXPECT_TRUE(TryParseDecimal("1.1e4932")); // the largest extended is about 1.19e4932
    EXPECT_FALSE(TryParseDecimal("1.2e4932"));
    EXPECT_TRUE(TryParseDecimal("-1.1e4932"));
    EXPECT_FALSE(TryParseDecimal("-1.2e4932"));
}

// 2^16384 - 2^16319 in full: the largest 80-bit extended value plus half its
// ulp. From here on a number rounds (ties to even) beyond the extended range.
const std::string kThreshold =
    "1189731495357231765053511589829488667966254004695567218956499277562499181851727204760449"
    "4429045704613843305676461674432866625552674894879302363251360976543423772324175364890803"
    "6202958495124648560574092817813661123067421904850038181180520787720310726881239888580817"
    "0517032687767579195512604426112969939697309064970421357373593737548189791064578075396520"
    "2780415649198777103321178718599649232063111754347532212262535343371993046295041376686778"
    "1210335973022293561007134342532563356262609267460063335819387905541393759243547993474715"
    "5496913520748914500847834599706604816899916747713074435514585511372746030946789075371775"
    "7969993123542278665878033709928620727303315029513384763573500894534606963545215725469260"
    "7776538304457707598289220004738023060594798392660507455937428888763514661408758068906506"
    "5271437207231562037396763728185780908406142166217047877746112568232134313256340568095056"
    "9117598842460665407282311595082762737780867357418154719866871414214323444755020626919754"
    "5774263993130119778810659043621312707109068433886162877222844491518930341896313561238988"
    "5203608036075349871783050435209372998381734440835020273404521625820382960095748088096587"
    "4243489786075596134375241954380265323921633710337029274293549750247462645455972901709456"
    "0234867236701379230234809843263739640909561388493227725171983531003154799850580375254640"
    "6866843706502753183166325399209709698038388729144247605351114448647488475730429635692916"
    "7940017889669686202650070027982663530247170220662730379904763297146001719954456737323161"
    "0376256879987134317934150014443436145710546137924490489525241523018271239906743645663976"
    "7780598951274425173976825259444309519076481099524794546856555816525710213317614010389620"
    "4912204711100918575738374382781125401477094460271337818745109520013261170063238642079258"
    "5207954137064426995712656449343534120120770857498813673742586478583964512406030930704197"
    "4867276363338370018636105162869283008917743830711050229193144085029688094638483773246680"
    "1411559238352132478536167637258246808571677518370907804879008402283872836145473465090448"
    "0489014369184979256497738392744524915616501449487520501300124861778269881261335544037735"
    "7151258089863597284198597765215866830359241005748505543689358738031324284465243629136488"
    "3334876866373311810391895906041249920179723438523926050490574435761198732799454008328601"
    "9952793692265006211633524675976369938866409689573287599490442761701229217689614343727392"
    "3395471742216159840248646356256801083915667206811346470984128630513747606135060039717590"
    "7020969729308144287590324042697591017096717907564631781439497876238218367926624772476240"
    "5284284971833355044962214065895558105408175131247181971272672247996246595857705695208092"
    "8160441258225609897705262614494607339126216928069521406520619119688243287473394538225119"
    "0278754652209922562331114772650497261742510284521207616205672365062582692877813200207403"
    "5405250631109426611640681070927283430486232053929420514345435713131387967949326001734866"
    "8942730474494178249137387898297328336833589009038180169681270850774180709517707029996636"
    "9396832400478172876331010837944044285417404158119166962326774985551977442738779427866618"
    "3504498843857475877442235608736818515722862733587905866015455830953591207040129558473662"
    "1504268847267595223765835863174255756697267818931047523414328918687705134068360361363742"
    "6403829661085459945459117058256974179890432867675513107283197429543558561167317109611383"
    "3795735888591844569864166955969416680807491722688418115891753669917660968752228842669182"
    "0400183361523559409155799556283862329497478912575261457830579497761228960488413082611130"
    "6367453855314666345157438402390356984864035170441570392268310855288053708102740439777561"
    "7608412295293311763789489900990611859125572525530349278319943261304784125553748811339225"
    "9699564654048366964907825009036946741350368993216860237824660346368178183476516236016631"
    "2931857476126935202856064126661484010808331530126027455857508729691038481528513446053171"
    "5154639604115052348665171547251609075784863196403541944155425166776423403472211742139313"
    "2102998968842527073068624998951156916755512381404671428195378673434142765187038589280087"
    "5995539114072995827817596521773982651121892446311307769359800622836551489923678951514750"
    "3266616268809617626228164916917150602464494142485507467876173251398398846807079309227567"
    "5388024763356241941156378024394000502219343689759498466840264622527907455975633934878799"
    "5435182065213830376187954393380864292006450020651200395456393156982011476834805159362927"
    "4325149906343853129692245386396887281599735312588117968646270517005121997466606469447530"
    "6164653842558263043808428507798331085671416437696164008096171739721381877119714312306163"
    "2103503825992262465539661259702404081296744420767359447841790066676458058968510480936381"
    "3759667069693701069921295791929938093722225050956280798177934138468414654728631498256418"
    "1910419531236194060603634063907761401557097370591258981203660079555061603095538604465962"
    "0287623372802587162557803150386942440617902799475289022644335161936545324332896887409769"
    "18528";

// The threshold with its last digit (8) lowered by one: the largest integer below it.
std::string BelowThreshold() {
    // Works on a copy, because other rows use the constant unchanged.
    std::string text = kThreshold;
    // Going from 8 to 7 needs no borrow, so changing this one character is the whole subtraction.
    // If the constant ever ended in 0, this would no longer give the next lower integer.
    text.back() = '7';
    return text;
}

// Text is a std::string, not a pointer as in the syntax rows, because several rows are put
// together at run time from the threshold, runs of digits and exponents.
struct BorderCase {
    std::string Text;
    // Holds for the text and for the same text with a minus in front.
    bool Reads;
};

std::ostream& operator<<(std::ostream& out, const BorderCase& c) {
    // Short texts are shown whole. The threshold has 4933 digits and would flood the report, so it
    // appears as its first 24 characters, "118973149535723176505351…", with its length. Cutting at
    // a byte count splits no character as long as the rows are plain ASCII.
    if (c.Text.size() <= 40) return out << "«" << c.Text << "»";
    return out << "«" << c.Text.substr(0, 24) << "…» of " << c.Text.size() << " characters";
}

// The rows close in on the border from both sides and in several spellings. With 20 decimals,
// …176505e4932 is still below the threshold and …176506e4932 above it. "0.000" plus the threshold
// plus "e4936" is the threshold again, since three zeros and 4933 digits after the point are
// undone by the exponent. A parser that looked at a limited number of leading digits would get
// some of these wrong, for example the threshold minus one followed by a thousand nines.
class ExtendedRangeBorder : public testing::TestWithParam<BorderCase> {};

// The threshold itself must fail, because a tie rounds to the even neighbour, which is already out
// of range. A 60-digit prefix with exponent 4873 stands for 4933 digits ending in zeros, so it is
// smaller and reads. Adding a 1 as digit 61 keeps it smaller, since the threshold has a 9 there.
TEST_P(ExtendedRangeBorder, ReadsBelowTheThresholdOnly) {
    const BorderCase& c = GetParam();
    EXPECT_EQ(TryParseDecimal(c.Text).has_value(), c.Reads);
    // The minus goes directly in front, so a row must not start with a sign or a blank; "- 170"
    // and "+-170" do not read.
    EXPECT_EQ(TryParseDecimal("-" + c.Text).has_value(), c.Reads);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ExtendedRangeBorder, testing::Values(
    BorderCase{"1.18973149535723176502e4932", true}, // the largest extended value, shortened
    BorderCase{"1.18973149535723176505e4932", true},
    BorderCase{"1.18973149535723176506e4932", false},
    BorderCase{"1.1e4932", true},
    BorderCase{"1.2e4932", false},
    BorderCase{"9.99e4931", true},
    BorderCase{"1" + std::string(4932, '0'), true},
    BorderCase{"1" + std::string(4933, '0'), false},
    BorderCase{kThreshold, false},                       // the tie goes beyond
    BorderCase{kThreshold + "e0", false},
    BorderCase{"0.000" + kThreshold + "e4936", false},
    BorderCase{kThreshold + ".000001", false},
    BorderCase{kThreshold.substr(0, 4932) + "9", false},
    BorderCase{BelowThreshold(), true},
    BorderCase{BelowThreshold() + "." + std::string(1000, '9'), true},
    BorderCase{BelowThreshold() + "99e-2", true},
    BorderCase{kThreshold.substr(0, 60) + "e4873", true}, // a prefix is smaller
    BorderCase{kThreshold.substr(0, 60) + "1e4872", true},
    BorderCase{kThreshold + "e-1", true},
    BorderCase{"1.7976931348623159e308", true} // beyond the double range only
));
// clang-format on

TEST(ParseDecimal, BeyondTheDoubleRangeStillReads) {
    // This is just past the largest double, 1.7976931348623157e308, yet far inside the extended
    // range, so reading succeeds and only the conversion comes back empty.
    const auto number = TryParseDecimal("1.7976931348623159e308");
    // Tests that a result exists, not that it is nonzero. It must come before the dereference
    // below.
    ASSERT_TRUE(number);
    EXPECT_FALSE(NearestDouble(*number));
    ASSERT_TRUE(TryParseDecimal("1.1e4932"));
    EXPECT_FALSE(NearestDouble(*TryParseDecimal("1.1e4932")));
}

// The fields compared are the sign, the digits without zeros at either end, and the power of ten
// for the last digit kept. For "0012.3400e1" the digits are 1234; two decimals remain after the
// trailing zeros go, and the exponent adds one, so the power is -2 + 1 = -1. Zero has no digits
// and power 0, but keeps its sign, so "-0" and "0.000" differ.
TEST(ParseDecimal, KeepsTheDigitsExactly) {
    EXPECT_EQ(ParseDecimal("0012.3400e1"), (TDecimal{false, "1234", -1}));
    EXPECT_EQ(ParseDecimal("-1500"), (TDecimal{true, "15", 2}));
    EXPECT_EQ(ParseDecimal("0.000"), (TDecimal{false, "", 0}));
    EXPECT_EQ(ParseDecimal("-0"), (TDecimal{true, "", 0}));
    EXPECT_EQ(ParseDecimal("22,8571428571429", ","), (TDecimal{false, "228571428571429", -13}));
}

// The quoted text is the input as given, including the leading blank that the reader skips, and a
// number out of range gets the same message as a malformed one.
TEST(ParseDecimal, FailureIsAConvertErrorNamingTheWholeText) {
    EXPECT_THROW_MSG(ParseDecimal(" 170cm"), EConvertError,
                     "' 170cm' is not a valid floating point value");
    EXPECT_THROW_MSG(ParseDecimal("1.2e4932"), EConvertError,
                     "'1.2e4932' is not a valid floating point value");
}

// Each text has more than a million characters, so work that grows with the square of the length
// would take around 10^12 steps. No time is measured; such a change would show as a very slow run.
TEST(ParseDecimal, HugeTextsStayLinear) {
    const std::string ones(1 << 20, '1');
    EXPECT_FALSE(TryParseDecimal(ones)); // about 10^1048576: beyond the extended range
    // This is 10^-1048577, so the leading zeros must be counted into the power of ten without
    // ending up among the digits.
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(NearestDouble(ParseDecimal(tiny)), 0.0);
    const std::string padded = "1" + std::string(1 << 20, ' ');
    EXPECT_EQ(NearestDouble(ParseDecimal(padded)), 1.0);
    const std::string longFraction = "1." + std::string(1 << 20, '3');
    // The nearest double has to come out the same although the text holds far more digits than a
    // double can.
    EXPECT_EQ(NearestDouble(ParseDecimal(longFraction)), 1.0 + 1.0 / 3);
}

// --- NearestDouble ------------------------------------------------------------------------

TEST(NearestDouble, RoundsToTheNearestAndKnowsTheRange) {
    // Near 250 neighbouring doubles are about 2.8e-14 apart, so an excess of 1e-14 is less than
    // half a step and disappears. The 0.0001 in the next check is many steps wide and stays.
    EXPECT_EQ(NearestDouble(ParseDecimal("250.00000000000001")), 250.0);
    EXPECT_EQ(NearestDouble(ParseDecimal("250.0001")), 250.0001);
    // Too small is not an error: the result is zero, whereas too large gives an empty optional.
    EXPECT_EQ(NearestDouble(ParseDecimal("1e-400")), 0.0);
    EXPECT_EQ(NearestDouble(ParseDecimal("4.9e-324")), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(NearestDouble(ParseDecimal("1.7976931348623157e308")), kMax);
    EXPECT_FALSE(NearestDouble(ParseDecimal("1.7976931348623159e308")));
    EXPECT_FALSE(NearestDouble(ParseDecimal("1e400")));
    EXPECT_FALSE(NearestDouble(ParseDecimal("-1e400")));
    // Equality cannot tell -0 from 0, so the sign bit is read directly. The dereference relies on
    // zero and underflow giving a value.
    EXPECT_TRUE(std::signbit(*NearestDouble(ParseDecimal("-0"))));
    EXPECT_TRUE(std::signbit(*NearestDouble(ParseDecimal("-1e-400"))));
}

// --- ValueText ----------------------------------------------------------------------------

struct TextCase {
    // Passed as a double, so a literal is already rounded to binary before ValueText sees it.
    double X;
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.Text;
}

// The rows show at most 15 significant digits, with trailing zeros dropped: 23.999999999999996
// becomes "24". The form depends on the size after rounding. Up to 15 digits before the point are
// written out, so 999999999999999 stays plain and 999999999999999.9, which carries to 10^15,
// becomes "1E15". On the small side 0.0001 is plain and 0.00001 is "1E-5". Both zeros give "0".
class ValueTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(ValueTextCases, WritesTheText) {
    EXPECT_EQ(ValueText(GetParam().X), GetParam().Text) << GetParam().X;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ValueTextCases, testing::Values(
    TextCase{22.5, "22.5"},
    TextCase{1, "1"},
    TextCase{7, "7"},
    TextCase{24, "24"},
    TextCase{0.5, "0.5"},
    TextCase{0.0001, "0.0001"},
    TextCase{0.00001, "1E-5"},
    TextCase{0.00012345, "0.00012345"},
    TextCase{1500, "1500"},
    TextCase{1e15, "1E15"},
    TextCase{999999999999999, "999999999999999"},
    TextCase{999999999999999.9, "1E15"},         // the carry adds a digit
    TextCase{1.5e20, "1.5E20"},
    TextCase{123456789012345678.0, "1.23456789012346E17"},
    TextCase{22.857142857142858, "22.8571428571429"},
    TextCase{99.99999999999996, "100"},
    TextCase{23.999999999999996, "24"},
    TextCase{-3.25, "-3.25"},
    TextCase{0.1, "0.1"},
    TextCase{1.0 / 3, "0.333333333333333"},
    TextCase{2.0 / 3, "0.666666666666667"},
    TextCase{0.0, "0"},
    TextCase{-0.0, "0"},
    TextCase{kMax, "1.79769313486232E308"},
    TextCase{-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324"},
    // 18 digits give "…966500": the second rounding goes up, although the
    // exact value lies below the half of the 15th digit.
    TextCase{179.6568596599665, "179.656859659967"},
    TextCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
    TextCase{kInf, "INF"},
    TextCase{-kInf, "-INF"}
));
// clang-format on

TEST(ValueText, UsesTheSeparatorGiven) {
    // The separator changes the mark between whole part and decimals and nothing else: 1500 has no
    // decimals and shows none, and the E form takes the comma as well.
    EXPECT_EQ(ValueText(22.5, ","), "22,5");
    EXPECT_EQ(ValueText(1.5e20, ","), "1,5E20");
    EXPECT_EQ(ValueText(0.0001, ","), "0,0001");
    EXPECT_EQ(ValueText(1500, ","), "1500");
}

// --- FormatDecimals and RoundDecimals ------------------------------------------------------

struct RoundCase {
    double X;
    const char* Text; // with the pattern "#.00"
    // The double nearest to the rounded decimal, which is compared exactly and not within a
    // tolerance.
    double Rounded;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& c) {
    return out << c.Text;
}

// A half goes away from zero, and it is judged on the decimal digits, not on the binary value. The
// double 1.005 is really slightly below 1.005, so binary rounding would give 1.00, but its text
// reads 1.005 and the result is 1.01. The pattern has no compulsory digit before the point, hence
// ".29" for 0.285. A negative number that rounds to zero loses its minus.
class RoundDecimalsCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalsCases, DecidesOnTheDecimalText) {
    const RoundCase& c = GetParam();
    // Both functions are checked on the same row, so that the text and the number cannot drift
    // apart.
    EXPECT_EQ(FormatDecimals(2, c.X), c.Text) << c.X;
    EXPECT_EQ(RoundDecimals(2, c.X), c.Rounded) << c.X;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RoundDecimalsCases, testing::Values(
    RoundCase{22.857142857142858, "22.86", 22.86},
    RoundCase{22.125, "22.13", 22.13},
    RoundCase{0.285, ".29", 0.29},
    RoundCase{1.005, "1.01", 1.01},
    RoundCase{99.995, "100.00", 100},
    RoundCase{23.999999999999996, "24.00", 24},
    RoundCase{0.0016, ".00", 0},
    RoundCase{22.5, "22.50", 22.5},
    RoundCase{0.5, ".50", 0.5},
    RoundCase{0.004, ".00", 0},
    RoundCase{0.005, ".01", 0.01},
    RoundCase{0.00001, ".00", 0},
    RoundCase{0, ".00", 0},
    RoundCase{-22.125, "-22.13", -22.13},
    RoundCase{-0.004, ".00", 0},
    RoundCase{1e20, "100000000000000000000.00", 1e20},
    RoundCase{1.5e-10, ".00", 0}
));
// clang-format on

TEST(RoundDecimals, OtherCountsOfDecimals) {
    // The half is rounded up from a place where no digit is left: 0.05 has nothing in the first
    // decimal, and the carry creates the 1.
    EXPECT_EQ(FormatDecimals(1, 0.05), ".1");
    EXPECT_EQ(FormatDecimals(3, 2.0005), "2.001");
    EXPECT_EQ(FormatDecimals(3, 0.0005), ".001");
    EXPECT_EQ(FormatDecimals(4, 0.0001), ".0001");
    // The carry runs through the whole number, 9.96 to 10.0, and adds a digit in front.
    EXPECT_EQ(RoundDecimals(1, 9.96), 10.0);
}

TEST(FormatDecimals, UsesTheSeparatorGiven) {
    EXPECT_EQ(FormatDecimals(2, 22.857142857142858, ","), "22,86");
    EXPECT_EQ(FormatDecimals(2, 0.5, ","), ",50");
}

// The double lies just below …9665, but its 18 digits end in …966500 and its 15
// in …967: the rounding decides on those 15, so the 12th decimal goes up.
TEST(RoundDecimals, DecidesOnTheFifteenDigitsShown) {
    EXPECT_EQ(FormatDecimals(12, 179.6568596599665), "179.656859659967");
    // The 13th decimal lies past the 15 digits, which are 3 before the point and 12 after, so it
    // is filled with 0 rather than taken from the double.
    EXPECT_EQ(FormatDecimals(13, 179.6568596599665), "179.6568596599670");
    // The 12-decimal text ends in 967, so dropping the 7 raises the 6 before it, giving 97.
    EXPECT_EQ(FormatDecimals(11, 179.6568596599665), "179.65685965997");
    EXPECT_EQ(RoundDecimals(12, 179.6568596599665), 179.656859659967);
}

// Covers a negative number that becomes zero by rounding and one that was -0 from the start. The
// last check shows the other side: -0.005 is a half, goes away from zero and keeps its sign.
TEST(RoundDecimals, NegativeNumbersRoundingToZeroGivePositiveZero) {
    EXPECT_FALSE(std::signbit(RoundDecimals(2, -0.004)));
    EXPECT_FALSE(std::signbit(RoundDecimals(2, -0.0)));
    EXPECT_EQ(FormatDecimals(2, -0.0), ".00");
    EXPECT_EQ(RoundDecimals(2, -0.005), -0.01);
}

// The count of decimals plays no part here; cutting to 15 digits alone pushes the number past the
// range. Formatting the same value succeeds, since text has no upper limit.
TEST(RoundDecimals, OverflowWhenTheRoundedNumberPassesTheLargestDouble) {
    // 1.79769313486232E308 > 1.7976931348623157e308
    EXPECT_THROW_MSG(RoundDecimals(2, kMax), EOverflow, "Floating point overflow");
    EXPECT_THROW_MSG(RoundDecimals(1, -kMax), EOverflow, "Floating point overflow");
    // The 15 digits are followed by zeros to fill the 309 places before the point, not by the
    // further digits of the double.
    EXPECT_EQ(FormatDecimals(1, kMax), "179769313486232" + std::string(294, '0') + ".0");
    EXPECT_EQ(RoundDecimals(2, 1e308), 1e308);
    // Fourteen digits survive the cut to 15 unchanged, so this number stays below the largest
    // double and returns as it was.
    EXPECT_EQ(RoundDecimals(2, 1.7976931348623e308), 1.7976931348623e308);
}

struct NonFiniteCase {
    double X;
    // The message quotes the ValueText form of the number. NaN is shown without a sign even when
    // negated.
    const char* Message;
};

std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) {
    return out << c.X;
}

class NonFiniteNumbers : public testing::TestWithParam<NonFiniteCase> {};

// The last call uses another count and separator to show that neither affects the message.
TEST_P(NonFiniteNumbers, AreConvertErrorsNamingTheirText) {
    const NonFiniteCase& c = GetParam();
    EXPECT_THROW_MSG(RoundDecimals(2, c.X), EConvertError, c.Message);
    EXPECT_THROW_MSG(FormatDecimals(2, c.X), EConvertError, c.Message);
    EXPECT_THROW_MSG(FormatDecimals(1, c.X, ","), EConvertError, c.Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NonFiniteNumbers, testing::Values(
    NonFiniteCase{std::numeric_limits<double>::quiet_NaN(), "'NAN' is not a valid floating point value"},
    NonFiniteCase{-std::numeric_limits<double>::quiet_NaN(), "'NAN' is not a valid floating point value"},
    NonFiniteCase{kInf, "'INF' is not a valid floating point value"},
    NonFiniteCase{-kInf, "'-INF' is not a valid floating point value"}
));
// clang-format on

} // namespace
} // namespace talvane
