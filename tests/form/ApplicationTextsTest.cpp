// The application's title from its executable's path, and the error box's text.
#include "form/ApplicationTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace talvane {
namespace {

struct TTextCase {
    std::string In, Out;
};

// GoogleTest finds this by the argument's namespace when it names a failing row; the expected text
// is left out, as EXPECT_EQ prints it anyway.
void PrintTo(const TTextCase& c, std::ostream* out) {
    *out << '"' << c.In << '"';
}

class ErrorBoxTextTest : public ::testing::TestWithParam<TTextCase> {};

// The last character is weighed against '.', 0x2E. A slash (0x2F), a digit, a colon or a letter
// sorts after it and gets a period; a blank, a quote, a comma or a hyphen (0x2D) sorts before it
// and gets none. The bytes of Chinese or accented letters count as after it.
TEST_P(ErrorBoxTextTest, APeriodOnlyAfterACharacterSortingAfterIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().In), GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    ::testing::Values(TTextCase{"'2015-02-29' is not a valid date and time",
                                "'2015-02-29' is not a valid date and time."},
                      TTextCase{"Floating point overflow", "Floating point overflow."},
                      TTextCase{"数值无效", "数值无效."}, TTextCase{"café", "café."},
                      TTextCase{"ends in a digit 9", "ends in a digit 9."},
                      TTextCase{"path/", "path/."}, TTextCase{"colon:", "colon:."},
                      TTextCase{"semicolon;", "semicolon;."}, TTextCase{"question?", "question?."},
                      TTextCase{"already.", "already."}, TTextCase{"blank ", "blank "},
                      TTextCase{"bang!", "bang!"}, TTextCase{"quote\"", "quote\""},
                      TTextCase{"apostrophe'", "apostrophe'"}, TTextCase{"paren)", "paren)"},
                      TTextCase{"comma,", "comma,"}, TTextCase{"hyphen-", "hyphen-"},
                      TTextCase{"", ""}));

class ApplicationTitleTest : public ::testing::TestWithParam<TTextCase> {};

// The name starts after the last slash of either kind, so the dot in /opt/my.dir/TALVANE cuts
// nothing off. The first character keeps its case and the rest are lowered: TalVane gives Talvane,
// but talvane stays as it is. MyApp.Beta.exe ends at its first dot and gives Myapp.
TEST_P(ApplicationTitleTest, TheFileNameBeforeItsFirstDotCapitalised) {
    EXPECT_EQ(ApplicationTitle(GetParam().In), GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    ::testing::Values(
        TTextCase{"/usr/bin/talvane", "talvane"},
        TTextCase{"C:/Program Files/Talvane/TALVANE.EXE", "Talvane"},
        TTextCase{"C:\\Program Files\\Talvane\\TALVANE.EXE", "Talvane"},
        TTextCase{"C:\\Users\\me/Downloads\\Talvane.exe", "Talvane"},
        TTextCase{"/opt/MyApp.Beta.exe", "Myapp"}, TTextCase{"/opt/my.dir/TALVANE", "Talvane"},
        TTextCase{"TalVane", "Talvane"},
        // Only ASCII letters change case; a first character of several bytes stays whole.
        TTextCase{"/opt/ÉCOLE.EXE", "École"}, TTextCase{"/opt/AÉB.exe", "AÉb"}));

} // namespace
} // namespace talvane
