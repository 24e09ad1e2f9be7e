/*
 * Decodes the program's own pictures, a few fixtures and damaged bytes, and checks sizes, colours
 * and error texts. Each embedded picture goes through both DecodeJpeg and DecodeJpegInto, whose
 * pixels must agree exactly. Fixed colours are compared through PixelAt, Hex and Near, which allow
 * for what compression changes. The bad-input tests turn a thrown EJpegError into text with
 * ErrorOf and compare it with libjpeg's codes or with the decoder's own size message. The tests
 * share no state: each reads its files anew from the two directories set by macros.
 */
#include "jpeg/JpegDecoder.h"

#include "form/Pictures.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <jerror.h>
#include <jpeglib.h>
#include <ostream>
#include <regex>
#include <string>

namespace talvane {
namespace {

// A file that cannot be opened gives an empty vector and no error of its own; the decoder then
// reports empty input.
std::vector<std::uint8_t> ReadAsset(const std::string& name) {
    std::ifstream file(std::string(TALVANE_ASSETS_DIR) + "/" + name, std::ios::binary);
    // Stream-buffer iterators hand over every byte; formatted reading would skip those that look
    // like blanks.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The decoder's own test pictures (draw_pictures --fixtures).
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    // A missing fixture also reads as empty, so the tests assert that the bytes are not empty
    // before they decode.
    std::ifstream file(std::string(TALVANE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Rgb {
    int R, G, B;
};

Rgb PixelAt(const TBitmap24& bitmap, int x, int y) {
    // Rows are packed, three bytes a pixel with no padding: in a picture 82 wide, pixel (6, 4)
    // starts at (4 × 82 + 6) × 3 = 1002. x and y must lie inside the picture, as nothing checks
    // them here.
    const std::uint8_t* p =
        bitmap.Rgb.data() + (static_cast<std::size_t>(y) * bitmap.Width + x) * 3;
    return {p[0], p[1], p[2]};
}

Rgb Hex(std::uint32_t rgb) {
    // 0xD64542 gives 214, 69, 66. Red is not masked, so the bits above the lowest 24 must be zero.
    return {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

// Within what baseline JPEG at high quality keeps of a colour.
constexpr int kTolerance = 12;

// Each channel is judged alone: a difference of 12 passes, 13 fails. The result carries a message
// for EXPECT_TRUE and also converts to bool, which the tests that count pixels use.
testing::AssertionResult Near(Rgb actual, Rgb expected) {
    if (std::abs(actual.R - expected.R) <= kTolerance &&
        std::abs(actual.G - expected.G) <= kTolerance &&
        std::abs(actual.B - expected.B) <= kTolerance)
        return testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof text, "#%02X%02X%02X where #%02X%02X%02X was expected", actual.R,
                  actual.G, actual.B, expected.R, expected.G, expected.B);
    return testing::AssertionFailure() << text;
}

// --- The program's own pictures ------------------------------------------------------------

struct PictureCase {
    std::string Name;
    // In pixels of the file itself, the scale already multiplied in.
    int Width, Height;
};

// Every picture of the table at 1× and 2×, with the size the table gives it.
std::vector<PictureCase> TablePictures() {
    std::vector<PictureCase> cases;
    for (const int scale : {1, 2})
        for (std::size_t i = 1; i <= kPictureCount; ++i) {
            // Pictures are numbered from 1, so the loop includes kPictureCount and never asks for
            // 0.
            const auto picture = static_cast<TPicture>(i);
            const TSize size = PictureSize(picture);
            cases.push_back({PictureFile(picture, scale), size.Width * scale, size.Height * scale});
        }
    return cases;
}

std::ostream& operator<<(std::ostream& out, const PictureCase& c) {
    return out << c.Name;
}

class EmbeddedPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(EmbeddedPictures, DecodeToTheirSize) {
    const TBitmap24 bitmap = DecodeJpeg(ReadAsset(GetParam().Name));
    EXPECT_EQ(bitmap.Width, GetParam().Width);
    EXPECT_EQ(bitmap.Height, GetParam().Height);
    // The exact size shows that no row is padded, which PixelAt relies on: 82 × 43 pixels need
    // 10578 bytes.
    EXPECT_EQ(bitmap.Rgb.size(), std::size_t(GetParam().Width) * GetParam().Height * 3);
}

// The 32-bit rows hold the same pixels as the 24-bit ones, as the machine's
// 0xFFRRGGBB, in rows padded to the stride the caller asked for.
TEST_P(EmbeddedPictures, DecodeTo32BitRowsWithTheSamePixels) {
    const std::vector<std::uint8_t> bytes = ReadAsset(GetParam().Name);
    const TBitmap24 rgb = DecodeJpeg(bytes);
    std::vector<std::uint32_t> pixels;
    std::size_t stride = 0;
    int width = 0, height = 0;
    // The buffer can be sized only here, once the decoder knows the dimensions. It is written
    // through the returned pointer, so pixels must not be resized again before the call returns.
    DecodeJpegInto(bytes, TPixelFormat::Bgrx32, [&](int w, int h) {
        width = w;
        height = h;
        // Twelve bytes are three whole pixels, so the stride still divides by 4. At width 82 a row
        // takes 340 bytes, or 85 words; a decoder that stepped by the width would put every row
        // after the first in the wrong place.
        stride = static_cast<std::size_t>(w) * 4 + 12; // padded rows
        // Zero can never equal an expected pixel, whose top byte is FF, so a pixel left unwritten
        // is noticed.
        pixels.assign(stride / 4 * static_cast<std::size_t>(h), 0);
        return std::pair{reinterpret_cast<std::uint8_t*>(pixels.data()), stride};
    });
    // Asserted rather than expected, because the loops below index both buffers by these sizes.
    ASSERT_EQ(width, rgb.Width);
    ASSERT_EQ(height, rgb.Height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgb.Rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            const std::uint32_t expected =
                0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
            // The stride counts bytes and pixels holds words, hence the division. No tolerance is
            // allowed: both sides decode the same bytes.
            ASSERT_EQ(pixels[stride / 4 * y + x], expected) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedPictures, testing::ValuesIn(TablePictures()));

struct SampleCase {
    const char* Name;
    const char* Where;
    // In pixels of the 1× picture; the test scales them for the 2× one.
    int X, Y;
    std::uint32_t Color;
};

std::ostream& operator<<(std::ostream& out, const SampleCase& c) {
    return out << c.Name << " " << c.Where;
}

class PictureSamples : public testing::TestWithParam<SampleCase> {};

TEST_P(PictureSamples, ShowTheColoursOfTheirDescription) {
    const SampleCase& c = GetParam();
    for (const int scale : {1, 2}) {
        std::string name = c.Name;
        if (scale == 2) name.insert(name.find('.'), "@2x");
        const TBitmap24 bitmap = DecodeJpeg(ReadAsset(name));
        // At 2× the point (6, 4) becomes (13, 9), inside the 2 × 2 block that stands for it; at 1×
        // the added half is 0.
        EXPECT_TRUE(
            Near(PixelAt(bitmap, c.X * scale + scale / 2, c.Y * scale + scale / 2), Hex(c.Color)))
            << name << " at " << c.X << "," << c.Y;
    }
}

// Samples from the top and bottom of one area differ by more than the tolerance, so a picture
// decoded upside down fails: in calc-red.jpg rows 4 and 38 of 43 would change places, and their
// reds, D6 and B9, are 29 apart.
INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSamples,
    testing::Values(SampleCase{"background.jpg", "frame, left", 2, 250, 0xD9D9D9},
                    SampleCase{"background.jpg", "frame, bottom", 200, 497, 0xD9D9D9},
                    SampleCase{"background.jpg", "canvas above the frame", 40, 3, 0xFFFFFF},
                    SampleCase{"background.jpg", "left panel, top", 320, 14, 0xFEFEFE},
                    SampleCase{"background.jpg", "left panel, bottom", 200, 493, 0xE6E6DE},
                    SampleCase{"background.jpg", "right panel, top", 530, 14, kPanelRed.Rgb},
                    SampleCase{"background.jpg", "right panel, middle", 690, 254, 0xA41101},
                    SampleCase{"background.jpg", "right panel, bottom", 530, 493, 0x7D0F02},
                    SampleCase{"background.jpg", "ribbon", 100, 50, 0xCA2C23},
                    SampleCase{"background.jpg", "notch", 360, 254, 0xF2F2EE},
                    SampleCase{"background.jpg", "result box 1, top", 530, 102, 0xD7D3CA},
                    SampleCase{"background.jpg", "result box 1, bottom", 530, 134, 0xFDFDFD},
                    SampleCase{"background.jpg", "result box 2, bottom", 530, 257, 0xFDFDFD},
                    SampleCase{"calc-red.jpg", "body, top", 6, 4, 0xD64542},
                    SampleCase{"calc-red.jpg", "body, bottom", 6, 38, 0xB92727},
                    SampleCase{"calc-red.jpg", "top line", 40, 2, 0xE88E90},
                    SampleCase{"calc-red.jpg", "bottom line", 40, 40, 0xC45252},
                    SampleCase{"reset-red.jpg", "body, top", 75, 4, 0xD64542},
                    SampleCase{"reset-red.jpg", "body, bottom", 75, 38, 0xB92727},
                    SampleCase{"calc-gold.jpg", "body, top", 6, 4, 0xFCC512},
                    SampleCase{"calc-gold.jpg", "body, bottom", 6, 38, 0xD6A703},
                    SampleCase{"calc-gold.jpg", "top line", 40, 2, 0xFCDA78},
                    SampleCase{"reset-gold.jpg", "body, top", 75, 4, 0xFCC512},
                    SampleCase{"reset-gold.jpg", "bottom line", 40, 40, 0xDDB438}));

// The two headings are drawn in gold: some pixel of each box shows it.
TEST(PictureSamples, HeadingsAreGold) {
    const TBitmap24 bitmap = DecodeJpeg(ReadAsset("background.jpg"));
    // Each box is 117 × 17 pixels. Matches are counted instead of sampling one point, since the
    // edges of letters blend into the ground and only full strokes come near the gold.
    for (const int top : {76, 199}) {
        int gold = 0;
        for (int y = top; y < top + 17; ++y)
            for (int x = 408; x < 525; ++x)
                gold += Near(PixelAt(bitmap, x, y), Hex(0xF0C84A)) ? 1 : 0;
        EXPECT_GT(gold, 100) << "heading at y " << top;
    }
}

// The two buttons say their text in white within x 20–61, y 13–30.
TEST(PictureSamples, ButtonTextIsWhiteInItsBox) {
    for (const char* name : {"calc-red.jpg", "calc-gold.jpg", "reset-red.jpg", "reset-gold.jpg"}) {
        const TBitmap24 bitmap = DecodeJpeg(ReadAsset(name));
        int white = 0, outside = 0;
        // The outermost three pixels are left out, so the picture's border does not count as text.
        for (int y = 3; y < 40; ++y)
            for (int x = 3; x < 79; ++x) {
                const bool inBox = x >= 20 && x <= 61 && y >= 13 && y <= 30;
                // With the tolerance of 12, white means at least 243 in every channel.
                const bool isWhite = Near(PixelAt(bitmap, x, y), Hex(0xFFFFFF));
                (inBox ? white : outside) += isWhite ? 1 : 0;
            }
        EXPECT_GT(white, 60) << name;
        EXPECT_EQ(outside, 0) << name;
    }
}

// --- Other pictures ------------------------------------------------------------------------

// 4:2:0, the common subsampling: upsampled to the picture's size, its flat
// colours as the 4:4:4 drawing has them, and the same pixels whichever way
// the rows are written.
TEST(OtherPictures, ChromaSubsampledAtHalfDecodesToItsColours) {
    const std::vector<std::uint8_t> bytes = ReadFixture("calc-red-420.jpg");
    ASSERT_FALSE(bytes.empty());
    const TBitmap24 bitmap = DecodeJpeg(bytes);
    ASSERT_EQ(bitmap.Width, 82);
    // An odd height matters at half chroma: 43 rows have 22 chroma rows, the last serving a single
    // picture row.
    ASSERT_EQ(bitmap.Height, 43);
    EXPECT_TRUE(Near(PixelAt(bitmap, 6, 4), Hex(0xD64542)));
    EXPECT_TRUE(Near(PixelAt(bitmap, 6, 38), Hex(0xB92727)));
    EXPECT_TRUE(
        Near(PixelAt(bitmap, 75, 20), PixelAt(DecodeJpeg(ReadAsset("calc-red.jpg")), 75, 20)));

    std::vector<std::uint32_t> rows;
    // No padding this time, so pixel i of rows is pixel i of the bitmap and one index serves both.
    DecodeJpegInto(bytes, TPixelFormat::Bgrx32, [&](int width, int height) {
        rows.resize(static_cast<std::size_t>(width) * height);
        return std::pair{reinterpret_cast<std::uint8_t*>(rows.data()),
                         static_cast<std::size_t>(width) * 4};
    });
    ASSERT_EQ(rows.size(), bitmap.Rgb.size() / 3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::uint32_t rgb = (std::uint32_t{bitmap.Rgb[i * 3]} << 16) |
                                  (std::uint32_t{bitmap.Rgb[i * 3 + 1]} << 8) |
                                  bitmap.Rgb[i * 3 + 2];
        ASSERT_EQ(rows[i], 0xFF000000u | rgb) << "pixel " << i;
    }
}

// Stray bytes before the end: libjpeg warns and goes on; so does the
// decoder, and the picture is the one without them.
TEST(OtherPictures, AWarningDoesNotEndTheDecoding) {
    const std::vector<std::uint8_t> bytes = ReadFixture("calc-red-stray-bytes.jpg");
    ASSERT_FALSE(bytes.empty());
    const TBitmap24 bitmap = DecodeJpeg(bytes);
    // Compared exactly, not with Near: the stray bytes may not cost a single pixel.
    EXPECT_EQ(bitmap.Rgb, DecodeJpeg(ReadAsset("calc-red.jpg")).Rgb);
}

// --- Bad input -----------------------------------------------------------------------------

const std::regex kLibraryError("JPEG error #[0-9]+");

// Bytes that decode give "no error", which matches no expected text and so fails the caller's
// comparison. Only EJpegError is caught; an exception of another type would escape and fail the
// test.
std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        DecodeJpeg(bytes);
    } catch (const EJpegError& e) {
        return e.what();
    }
    return "no error";
}

// The tests pass the constants of jerror.h, not written-out numbers, so the headers used here must
// be those of the library the decoder runs with.
std::string CodeText(int code) {
    return "JPEG error #" + std::to_string(code);
}

TEST(BadInput, ASecondStartOfImageAfterTheScan) {
    const std::vector<std::uint8_t> bytes = ReadFixture("calc-red-second-soi.jpg");
    ASSERT_FALSE(bytes.empty());
    // The picture's rows come before the second marker, so this error appears only if the decoder
    // reads on past them.
    EXPECT_EQ(ErrorOf(bytes), CodeText(JERR_SOI_DUPLICATE));
}

TEST(BadInput, EmptyBuffer) {
    EXPECT_EQ(ErrorOf({}), CodeText(JERR_INPUT_EMPTY));
}

TEST(BadInput, NotAJpeg) {
    const std::string text = "GIF89a and then some more bytes that are not a JPEG at all";
    // A JPEG must begin with FF D8, and "GI" does not.
    EXPECT_EQ(ErrorOf({text.begin(), text.end()}), CodeText(JERR_NO_SOI));
    // FF alone is a right first byte, but no D8 follows. Any library code will do here, so only
    // the form of the text is checked.
    EXPECT_TRUE(std::regex_match(ErrorOf(std::vector<std::uint8_t>(4096, 0xFF)), kLibraryError));
}

TEST(BadInput, TruncatedInsideTheHeader) {
    std::vector<std::uint8_t> bytes = ReadAsset("calc-red.jpg");
    bytes.resize(120);
    EXPECT_TRUE(std::regex_match(ErrorOf(bytes), kLibraryError)) << ErrorOf(bytes);
}

TEST(BadInput, TruncatedInsideThePicture) {
    std::vector<std::uint8_t> bytes = ReadAsset("background.jpg");
    bytes.resize(bytes.size() / 2);
    // To libjpeg this is a mere warning: it makes up an end of image and goes on. The decoder
    // treats this one as an error, unlike the stray bytes above, so half a picture is never
    // returned as a whole one.
    EXPECT_EQ(ErrorOf(bytes), CodeText(JWRN_JPEG_EOF));
}

// The first frame header (SOF0) with its height and width replaced.
std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> bytes, int width, int height) {
    // After FF C0 come two bytes of length and one of precision, then height and width, high byte
    // first: 65000 is written as FD E8. The bound keeps i + 8 inside the buffer.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width);
            return bytes;
        }
    // ADD_FAILURE marks the test failed and lets the function return; FAIL would not compile in a
    // function with a result.
    ADD_FAILURE() << "no SOF0 marker";
    return bytes;
}

TEST(BadInput, HugeDimensionsAreRefusedBeforeAllocating) {
    // 65000 is within libjpeg's own limit for a side, so the refusal must come from the decoder's
    // limit on pixels: 4225000000 against 16777216. The text therefore has no library code.
    const std::vector<std::uint8_t> bytes = WithSize(ReadAsset("calc-red.jpg"), 65000, 65000);
    EXPECT_EQ(ErrorOf(bytes), "JPEG error: the picture is larger than 16777216 pixels");
}

TEST(BadInput, ZeroDimensionsAreALibraryError) {
    const std::vector<std::uint8_t> bytes = WithSize(ReadAsset("calc-red.jpg"), 0, 43);
    EXPECT_EQ(ErrorOf(bytes), CodeText(JERR_EMPTY_IMAGE));
}

// Damaged compressed data: the library either decodes something of the
// right size (a warning, not shown) or raises its error; it never crashes.
TEST(BadInput, DamagedDataNeverCrashes) {
    const std::vector<std::uint8_t> original = ReadAsset("calc-gold.jpg");
    // Starting at 2 leaves the FF D8 intact, so the damage reaches what lies behind the first
    // check.
    for (std::size_t at = 2; at < original.size(); at += 7) {
        std::vector<std::uint8_t> bytes = original;
        bytes[at] ^= 0x5A;
        try {
            const TBitmap24 bitmap = DecodeJpeg(bytes);
            // The damage may change the dimensions in the header, so the size is checked against
            // the bitmap's own and not the original's.
            EXPECT_EQ(bitmap.Rgb.size(), std::size_t(bitmap.Width) * bitmap.Height * 3);
        } catch (const EJpegError& e) {
            // Only the beginning is compared, as a damaged header may bring the size message as
            // well as a library code.
            EXPECT_TRUE(std::string(e.what()).starts_with("JPEG error")) << e.what();
        }
    }
}

} // namespace
} // namespace talvane
