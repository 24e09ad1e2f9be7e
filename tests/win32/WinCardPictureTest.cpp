// The life card as Talvane.exe paints it with GDI, for a calculation in
// the window: the pixel at every cell's centre is what the form's cell
// says, at scale 1 and 2, so that the picture agrees with the form (and
// the other front ends) cell for cell; and its PNG, the same bytes each
// time, read back by WIC.
#include "win32/WinCardPicture.h"

#include "form/CardTexts.h"
#include "tests/win32/WinFormFixture.h"
#include "win32/WinCom.h"
#include "win32/WinOle.h"
#include "win32/WinPng.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wincodec.h>

namespace {

using namespace talvane;
using win32::TDib;
using win32::test::WinFormTest;

std::uint32_t RgbAt(const TDib& dib, int x, int y) {
    const std::uint8_t* p = &dib.Bits[(static_cast<std::size_t>(y) * dib.Width() + x) * 4];
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

// The pixel of a card point at a scale: the middle of the scaled pixel.
std::uint32_t CardRgb(const TDib& dib, int scale, int x, int y) {
    return RgbAt(dib, x * scale + scale / 2, y * scale + scale / 2);
}

std::uint32_t Expected(TWeek week) {
    switch (week) {
    case TWeek::Lived: return kCardRed.Rgb;
    case TWeek::Now: return kCardInk.Rgb;
    case TWeek::Left: return kCardPaper.Rgb;
    }
    return 0;
}

class WinCardPictureTest : public WinFormTest, public testing::WithParamInterface<int> {};

// Each cell's centre, and a week left's outline: the form's cells as painted.
TEST_P(WinCardPictureTest, EveryCellAsTheFormSaysAtScale) {
    const int scale = GetParam();
    CalculateTheExample();
    const TCard& card = *Form().Card();
    const TDib dib = win32::PaintCard(card, scale);
    ASSERT_EQ(dib.Width(), kCardSize.Width * scale);
    ASSERT_EQ(dib.Height(), kCardSize.Height * scale);
    ASSERT_EQ(card.Cells.size(), 98u * 52u);
    int wrong = 0;
    for (const TCardCell& cell : card.Cells) {
        const TRect& b = cell.Bounds;
        const std::uint32_t centre =
            CardRgb(dib, scale, b.Left + b.Width / 2, b.Top + b.Height / 2);
        if (centre != Expected(cell.Week) && ++wrong <= 5)
            ADD_FAILURE() << "cell " << cell.Row << "," << cell.Column << ": " << std::hex
                          << centre;
        if (cell.Week == TWeek::Left &&
            CardRgb(dib, scale, b.Left, b.Top + b.Height / 2) != kCardWeekLeft.Rgb && ++wrong <= 5)
            ADD_FAILURE() << "no outline at cell " << cell.Row << "," << cell.Column;
    }
    EXPECT_EQ(wrong, 0);
}

// The worked example's rows: up to 34 years lived, this week the 34th of
// row 34, the rest left; the band red; this week's pointers in ink.
TEST_P(WinCardPictureTest, KnownRowsThisWeeksMarkAndTheRed) {
    const int scale = GetParam();
    CalculateTheExample();
    const TCard& card = *Form().Card();
    const TDib dib = win32::PaintCard(card, scale);
    const auto centre = [&](int row, int column) {
        const TRect& b = card.Cells[static_cast<std::size_t>(row * 52 + column)].Bounds;
        return CardRgb(dib, scale, b.Left + b.Width / 2, b.Top + b.Height / 2);
    };
    const struct {
        int Row, Column;
        std::uint32_t Rgb;
    } cases[] = {
        {0, 0, kCardRed.Rgb},     {10, 51, kCardRed.Rgb},   {34, 32, kCardRed.Rgb},
        {34, 33, kCardInk.Rgb},   {34, 34, kCardPaper.Rgb}, {35, 0, kCardPaper.Rgb},
        {97, 51, kCardPaper.Rgb},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centre(c.Row, c.Column), c.Rgb) << c.Row << "," << c.Column;
    EXPECT_EQ(CardRgb(dib, scale, 4, 4), kPanelRed.Rgb);
    EXPECT_EQ(CardRgb(dib, scale, 4, kCardSize.Height - 4), kCardPaper.Rgb);
    int pointers = 0;
    for (const TDrawStep& step : card.Steps) {
        if (step.Kind != TDrawKind::Line || step.Color != kCardInk) continue;
        ++pointers;
        const TRect& b = step.Bounds;
        EXPECT_EQ(CardRgb(dib, scale, b.Left + b.Width / 2, b.Top + b.Height / 2), kCardInk.Rgb);
    }
    EXPECT_EQ(pointers, 2);
}

// Every text is drawn: its box shows ink of its colour on what lies under it.
TEST_P(WinCardPictureTest, EveryTextIsDrawnInItsColour) {
    const int scale = GetParam();
    CalculateTheExample();
    const TCard& card = *Form().Card();
    const TDib dib = win32::PaintCard(card, scale);
    for (const TDrawStep& step : card.Steps) {
        if (step.Kind != TDrawKind::Text) continue;
        const TRect& b = step.Bounds;
        int inked = 0;
        for (int y = b.Top * scale; y < (b.Top + b.Height) * scale; ++y)
            for (int x = b.Left * scale; x < (b.Left + b.Width) * scale; ++x)
                inked += RgbAt(dib, x, y) == step.Font.Color.Rgb;
        EXPECT_GE(inked, 3 * scale * scale) << step.Text; // the ages are thin
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WinCardPictureTest, testing::Values(1, 2));

// Fitted to a window's picture: its size, the shape of the card kept.
TEST_F(WinFormTest, TheCardFittedToASize) {
    CalculateTheExample();
    for (const auto& [width, height] :
         {std::pair{540, 675}, std::pair{1350, 1688}, std::pair{1080, 1350}}) {
        const TDib dib = win32::FitCard(*Form().Card(), width, height);
        EXPECT_EQ(dib.Width(), width);
        EXPECT_EQ(dib.Height(), height);
        EXPECT_EQ(RgbAt(dib, width / 2, height / 100), kPanelRed.Rgb);
    }
}

// --- The PNG -------------------------------------------------------------------------------------

struct TChunk {
    std::string Type;
    std::vector<std::uint8_t> Data;
};

std::vector<std::uint8_t> PngOf(const std::vector<TChunk>& chunks) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const TChunk& chunk : chunks) {
        const auto length = static_cast<std::uint32_t>(chunk.Data.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(length >> shift));
        png.insert(png.end(), chunk.Type.begin(), chunk.Type.end());
        png.insert(png.end(), chunk.Data.begin(), chunk.Data.end());
        png.insert(png.end(), {0xC0, 0xFF, 0xEE, 0x00}); // a CRC is not checked here
    }
    return png;
}

std::vector<std::string> ChunkTypes(const std::vector<std::uint8_t>& png) {
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = static_cast<std::size_t>(png[at]) << 24 | png[at + 1] << 16 |
                                   png[at + 2] << 8 | png[at + 3];
        types.emplace_back(reinterpret_cast<const char*>(&png[at + 4]), 4);
        at += 12 + length;
    }
    return types;
}

TEST(WinPng, TheChunksOfATimeOrATextAreLeftOut) {
    const std::vector<TChunk> chunks = {
        {"IHDR", std::vector<std::uint8_t>(13, 1)},
        {"tIME", std::vector<std::uint8_t>(7, 2)},
        {"tEXt", {'S', 'o', 'f', 't', 0, 'w'}},
        {"IDAT", std::vector<std::uint8_t>(300, 3)},
        {"zTXt", {}},
        {"iTXt", {1}},
        {"pHYs", std::vector<std::uint8_t>(9, 4)},
        {"IEND", {}},
    };
    const std::vector<std::uint8_t> kept = win32::WithoutTimeOrText(PngOf(chunks));
    EXPECT_EQ(kept, PngOf({chunks[0], chunks[3], chunks[6], chunks[7]}));
    const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(win32::WithoutTimeOrText(notPng), notPng);
}

// The pixels of a PNG, as WIC decodes them into 32-bit BGR.
TDib Decoded(const std::vector<std::uint8_t>& png) {
    TDib dib;
    win32::TComPtr<IWICImagingFactory> factory;
    win32::TComPtr<IWICStream> stream;
    win32::TComPtr<IWICBitmapDecoder> decoder;
    win32::TComPtr<IWICBitmapFrameDecode> frame;
    win32::TComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    if (!win32::Ole().Initialised() ||
        FAILED(win32::Ole().CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IWICImagingFactory, factory.OutVoid())) ||
        FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()),
                                            static_cast<DWORD>(png.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(frame->GetSize(&width, &height)) ||
        FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return dib;
    dib = win32::BlankDib(static_cast<int>(width), static_cast<int>(height));
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(dib.Bits.size()),
                                     dib.Bits.data())))
        dib = {};
    return dib;
}

// Twice the same bytes, with nothing but the picture in them, which WIC
// reads back pixel for pixel.
TEST_F(WinFormTest, ThePngIsThePictureAndTheSameBytesEachTime) {
    CalculateTheExample();
    const TDib painted = win32::PaintCard(*Form().Card(), 1);
    const std::vector<std::uint8_t> png = win32::EncodePng(painted);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(win32::EncodePng(win32::PaintCard(*Form().Card(), 1)), png);
    for (const std::string& type : ChunkTypes(png))
        EXPECT_TRUE(type == "IHDR" || type == "IDAT" || type == "IEND" || type == "sRGB" ||
                    type == "gAMA" || type == "cHRM" || type == "pHYs")
            << type;
    const TDib decoded = Decoded(png);
    ASSERT_EQ(decoded.Width(), kCardSize.Width);
    ASSERT_EQ(decoded.Height(), kCardSize.Height);
    int differ = 0;
    for (int y = 0; y < decoded.Height(); ++y)
        for (int x = 0; x < decoded.Width(); ++x)
            differ += (RgbAt(decoded, x, y) != RgbAt(painted, x, y));
    EXPECT_EQ(differ, 0);
}

} // namespace
