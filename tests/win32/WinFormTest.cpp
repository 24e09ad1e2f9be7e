#include "win32/WinForm.h"

#include "tests/support/Addresses.h"
#include "tests/win32/WinFormFixture.h"
#include "win32/WinControls.h"
#include "win32/WinText.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace talvane;
using enum TComponentId;
using win32::TWinForm;
using win32::Widen;
using win32::test::At;
using win32::test::CentreOf;
using win32::test::WinFormTest;

// Whether the face is one of the names the table gives that kind of face.
bool OfItsKind(const std::wstring& face, TFace kind) {
    return std::ranges::any_of(FaceNames(kind),
                               [&](std::string_view name) { return Widen(name) == face; });
}

RECT ClientRectOf(HWND child) {
    RECT rect;
    // GetWindowRect answers in screen coordinates. The count of 2 makes MapWindowPoints treat the
    // RECT as two points, so both corners move into the parent's client area, where the table's
    // bounds are given.
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(WinFormTest, FixedWindowOfTheTablesClientSizeHiddenUntilShown) {
    RECT client;
    GetClientRect(Window(), &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and the height.
    EXPECT_EQ(client.right, kForm.ClientWidth);
    EXPECT_EQ(client.bottom, kForm.ClientHeight);
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    // Compared with the full mask because WS_CAPTION is itself two bits: a test for nonzero would
    // pass with a bare border.
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, kForm.MinimizeButton);
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, kForm.MaximizeButton);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, kForm.Sizeable);
    EXPECT_FALSE(IsWindowVisible(Window()));
    // Zeroed first, so a call that fails leaves an empty string and the comparison fails, rather
    // than reading stray characters.
    wchar_t caption[64]{};
    GetWindowTextW(Window(), caption, 64);
    EXPECT_EQ(caption, Widen(kForm.Caption));
    wchar_t className[16]{};
    GetClassNameW(Window(), className, 16);
    EXPECT_EQ(className, Widen(kForm.ClassName));
}

TEST_F(WinFormTest, ShownCentredOnTheScreen) {
    Win().Show(SW_SHOWNORMAL);
    RECT frame;
    GetWindowRect(Window(), &frame);
    EXPECT_TRUE(IsWindowVisible(Window()));
    // The outer frame is what is centred, not the client area, and on the whole primary screen,
    // taskbar included.
    EXPECT_EQ((TPoint{frame.left, frame.top}),
              CentredIn({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                        frame.right - frame.left, frame.bottom - frame.top));
}

TEST_F(WinFormTest, ActivationGivesTheFocusBackToTheControlFocusedLast) {
    Win().Show(SW_SHOWNORMAL);
    EXPECT_EQ(GetFocus(), Control(cmbYear)); // the form's choice on showing
    SetFocus(Control(txtWeight));            // the user's
    // A late activation, as wine may send after the first click.
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    // A handler that chose the form's first control on every activation would put the focus back
    // on cmbYear and fail here.
    EXPECT_EQ(GetFocus(), Control(txtWeight));
}

TEST_F(WinFormTest, ListsAndEntriesSitOnTheirBoundsInTheirFont) {
    for (const TComponentId id : kControlOrder) {
        SCOPED_TRACE(std::string(Component(id).Name));
        const TRect& b = Component(id).Bounds;
        const RECT rect = ClientRectOf(Control(id));
        EXPECT_EQ(rect.left, b.Left);
        EXPECT_EQ(rect.top, b.Top);
        EXPECT_EQ(rect.right - rect.left, b.Width);
        EXPECT_EQ(rect.bottom - rect.top, b.Height); // a closed list too
        EXPECT_TRUE(GetWindowLongPtrW(Control(id), GWL_STYLE) & WS_TABSTOP);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(id), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        const TFontSpec& spec = Component(id).Font;
        EXPECT_EQ(font.lfHeight, spec.Height);
        EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
        EXPECT_EQ(font.lfWeight, spec.Bold ? FW_BOLD : FW_NORMAL);
        EXPECT_TRUE(OfItsKind(font.lfFaceName, spec.Face));
    }
    EXPECT_GE(SendMessageW(Control(txtHeight), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
    EXPECT_TRUE(GetWindowLongPtrW(Control(txtWeight), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// Each font of the table as GDI makes it: its height, bold where the table
// says (the links' too, in every locale), the Simplified Chinese character
// set, and a face of its own kind, not whatever the locale maps the
// design's name to (a Song face without a bold of its own, in en_US).
TEST(WinFonts, EachFontOfTheTableAsGdiMakesIt) {
    win32::TFonts fonts;
    HDC dc = GetDC(nullptr);
    for (const TComponent& c : kComponents) {
        if (c.Kind == TKind::Image) continue;
        SCOPED_TRACE(std::string(c.Name));
        const LOGFONTW asked = win32::LogFontOf(c.Font);
        EXPECT_EQ(asked.lfHeight, c.Font.Height);
        EXPECT_EQ(asked.lfWeight, c.Font.Bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(asked.lfCharSet, GB2312_CHARSET);
        const HGDIOBJ previous = SelectObject(dc, fonts.Of(c.Font, {}));
        wchar_t face[LF_FACESIZE] = L"";
        GetTextFaceW(dc, LF_FACESIZE, face);
        TEXTMETRICW made{};
        GetTextMetricsW(dc, &made);
        SelectObject(dc, previous);
        EXPECT_TRUE(OfItsKind(face, c.Font.Face)) << "made of " << win32::Narrow(face);
        EXPECT_EQ(made.tmCharSet, GB2312_CHARSET);
        if (c.Font.Bold) {
            EXPECT_GE(made.tmWeight, FW_BOLD);
        } else {
            EXPECT_LT(made.tmWeight, FW_BOLD);
        }
    }
    ReleaseDC(nullptr, dc);
}

// Tab is the form's; the system's own walk of the lists and entries agrees.
TEST_F(WinFormTest, DialogKeysWalkTheTabOrder) {
    std::vector<TComponentId> order;
    // Painted buttons and labels are tab stops of the form but have no window handle. The system's
    // walk cannot see them, so they are dropped before the two orders are compared.
    for (const TComponentId id : TabOrder())
        if (Control(id)) order.push_back(id);
    ASSERT_EQ(order.size(), kControlOrder.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The modulo closes the ring: after the last control, at index size - 1, the next index is
        // 0, as Tab wraps round.
        const TComponentId next = order[(i + 1) % order.size()];
        EXPECT_EQ(GetNextDlgTabItem(Window(), Control(order[i]), FALSE), Control(next))
            << Component(order[i]).Name << " to " << Component(next).Name;
    }
}

// The keys as the message loop hands them over, Shift held or not.
class WinKeyboardTest : public WinFormTest {
protected:
    // Returns whether the form took the key. False means the message loop would pass it on to the
    // focused control; nothing is dispatched here, so the control never sees it. Shift is set
    // afresh on each call, so one call's state does not leak into the next.
    bool Key(WPARAM key, bool shift = false, UINT message = WM_KEYDOWN) {
        BYTE state[256]{};
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        const MSG sent{GetFocus(), message, key, 0, 0, {}};
        return Win().TranslateKey(sent);
    }
    void Tabs(int count, bool shift = false) {
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(Key(VK_TAB, shift));
    }
    std::optional<TComponentId> Focused() const { return Win().FocusedComponent(); }
};

TEST_F(WinKeyboardTest, TheWholeFlowWithoutAMouse) {
    Win().Show(SW_SHOWNORMAL);
    ASSERT_EQ(Focused(), cmbYear);
    Tabs(3);
    EXPECT_EQ(GetFocus(), Control(txtHeight));
    Type(txtHeight, L"175");
    Tabs(1);
    Type(txtWeight, L"70");
    // Enter runs 计算 from within an entry, on the press alone; the release is not taken. The
    // caption's figure is 70 / (1.75 × 1.75) = 22.857, shown as 22.86.
    EXPECT_TRUE(Key(VK_RETURN));
    EXPECT_FALSE(Key(VK_RETURN, false, WM_KEYUP));
    EXPECT_EQ(Caption(lblBmiMsg), L"您的BMI值:22.86,体质:正常范围");

    // 计算 has the focus inside the window, and shows it.
    Tabs(4);
    // A painted button has no window to focus, so the form's own window holds the system focus and
    // the component is tracked beside it.
    EXPECT_EQ(GetFocus(), Window());
    EXPECT_EQ(Focused(), imgBtnCalc);
    EXPECT_EQ(Win().Canvas().Focused(), imgBtnCalc);

    Tabs(4);
    EXPECT_EQ(Focused(), lblDieDate);
    // The hint follows the keyboard focus as well as belonging to the label: it shows on arrival
    // and is gone one Tab later.
    EXPECT_EQ(Win().HintShown(), lblDieDate);
    Tabs(1);
    EXPECT_EQ(Focused(), lblAd1);
    EXPECT_EQ(Win().HintShown(), std::nullopt);
    EXPECT_TRUE(Key(VK_RETURN));
    EXPECT_EQ(desktop_.Addresses, std::vector<std::string>{test::HomePage("/15/280.html")});

    // lblAd1 is five steps after 计算 (4 + 1 above), so four steps back end one past it, on
    // imgBtnReset.
    Tabs(4, true);
    EXPECT_EQ(Focused(), imgBtnReset);
    // Space works like the mouse button: the press only shows the gold picture, and the release
    // runs the click. Enter above acted on its press.
    EXPECT_TRUE(Key(VK_SPACE));
    EXPECT_EQ(Form().PictureOf(imgBtnReset), TPicture::ResetGold);
    EXPECT_TRUE(Key(VK_SPACE, false, WM_KEYUP));
    EXPECT_EQ(Form().PictureOf(imgBtnReset), TPicture::ResetRed);
    EXPECT_EQ(Caption(lblBmiMsg), L"");
    EXPECT_EQ(GetFocus(), Control(cmbYear));
    // The reset moved the focus to a native control, so the canvas must no longer mark a painted
    // component as focused.
    EXPECT_EQ(Win().Canvas().Focused(), std::nullopt);
}

// An unfolded list keeps Enter, which picks and folds it.
TEST_F(WinKeyboardTest, EnterInAnUnfoldedListIsTheLists) {
    Win().Show(SW_SHOWNORMAL);
    SendMessageW(Control(cmbYear), CB_SHOWDROPDOWN, TRUE, 0);
    // False leaves the key to the list. The single warning expected at the end also proves that
    // this first Enter did not run the default button.
    EXPECT_FALSE(Key(VK_RETURN));
    SendMessageW(Control(cmbYear), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_TRUE(Key(VK_RETURN)); // folded: the default button, which warns of the empty height
    EXPECT_EQ(desktop_.Warnings, std::vector<std::string>{"无效的数值"});
}

TEST_F(WinFormTest, ListsShowTheFormsItemsAndSelection) {
    for (const TComponentId id : {cmbYear, cmbMonth, cmbDay, cmbMind, cmbSmoke, cmbSex}) {
        SCOPED_TRACE(std::string(Component(id).Name));
        const TPickList& list = Form().List(id);
        // Has to stop the test, since the last item is fetched below by size() - 1, which would
        // wrap round for an empty list.
        ASSERT_FALSE(list.Items.empty());
        EXPECT_EQ(SendMessageW(Control(id), CB_GETCOUNT, 0, 0),
                  static_cast<LRESULT>(list.Items.size()));
        EXPECT_EQ(SendMessageW(Control(id), CB_GETCURSEL, 0, 0), list.ItemIndex);
        wchar_t last[32]{};
        // CB_GETLBTEXT takes no buffer size, so the array must be long enough for the longest last
        // item and its terminating null.
        SendMessageW(Control(id), CB_GETLBTEXT, list.Items.size() - 1,
                     reinterpret_cast<LPARAM>(last));
        EXPECT_EQ(last, Widen(list.Items.back()));
    }
}

TEST_F(WinFormTest, AUsersPickReachesTheFormWhichRefillsTheDays) {
    Pick(cmbMonth, 1); // February
    EXPECT_EQ(Form().List(cmbMonth).ItemIndex, 1);
    const LRESULT days = SendMessageW(Control(cmbDay), CB_GETCOUNT, 0, 0);
    // Either length is accepted because it depends on the year selected, which this test does not
    // set.
    EXPECT_TRUE(days == 28 || days == 29) << days;
    EXPECT_EQ(days, static_cast<LRESULT>(Form().List(cmbDay).Items.size()));
    Pick(cmbMind, 2);
    EXPECT_EQ(Form().List(cmbMind).ItemIndex, 2);
}

TEST_F(WinFormTest, EntriesCarryUtf8BothWays) {
    // Three characters are three UTF-16 units in the control but nine bytes of UTF-8 in the form,
    // so a conversion that cut or misread bytes would show.
    Type(txtHeight, L"一七五");
    EXPECT_EQ(Win().EntryText(txtHeight), "一七五");
    Win().ClearEntry(txtHeight);
    EXPECT_EQ(Win().EntryText(txtHeight), "");
}

// Every picture and label where the table puts it; an auto-sized label
// grows from its left and top, the others keep their bounds.
TEST_F(WinFormTest, PicturesAndLabelsWhereTheTablePutsThem) {
    for (const TComponentId id : kPaintOrder) {
        const TComponent& c = Component(id);
        SCOPED_TRACE(std::string(c.Name));
        const RECT rect = RectOf(id);
        EXPECT_EQ(rect.left, c.Bounds.Left);
        EXPECT_EQ(rect.top, c.Bounds.Top);
        if (c.Sizing == TSizing::Auto) continue;
        EXPECT_EQ(rect.right - rect.left, c.Bounds.Width);
        EXPECT_EQ(rect.bottom - rect.top, c.Bounds.Height);
    }
}

// At each density the window is the table scaled: the client area, each
// list and entry, each picture and label, the fonts; and the year list
// shows «2015» whole.
class WinFormDpiTest : public WinFormTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WinFormTest::SetUp();
        if (IsSkipped()) return;
        const int dpi = GetParam();
        RECT frame;
        GetWindowRect(Window(), &frame);
        Send(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
        ASSERT_EQ(Win().Scale().Dpi, dpi);
    }
};

TEST_P(WinFormDpiTest, TheWindowIsTheTableScaled) {
    const win32::TScale scale{GetParam()};

    RECT client;
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, scale(kForm.ClientWidth));
    EXPECT_EQ(client.bottom, scale(kForm.ClientHeight));
    for (const TComponentId id : kControlOrder) {
        const TComponent& c = Component(id);
        SCOPED_TRACE(std::string(c.Name));
        const RECT rect = ClientRectOf(Control(id));
        const RECT expected = scale(c.Bounds);
        EXPECT_EQ(rect.left, expected.left);
        EXPECT_EQ(rect.top, expected.top);
        EXPECT_EQ(rect.right, expected.right);
        EXPECT_EQ(rect.bottom, expected.bottom);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(id), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, scale(c.Font.Height));
    }
    for (const TComponentId id : kPaintOrder) {
        const TComponent& c = Component(id);
        SCOPED_TRACE(std::string(c.Name));
        const RECT rect = RectOf(id);
        const RECT expected = scale(c.Bounds);
        EXPECT_EQ(rect.left, expected.left);
        EXPECT_EQ(rect.top, expected.top);
        if (c.Sizing == TSizing::Auto) continue;
        EXPECT_EQ(rect.right, expected.right);
        EXPECT_EQ(rect.bottom, expected.bottom);
    }

    // The year's field is wide enough for the widest year in the list's font.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(Control(cmbYear), &info));
    HDC dc = GetDC(Control(cmbYear));
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Control(cmbYear), WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, L"2015", 4, &text);
    ReleaseDC(Control(cmbYear), dc);
    EXPECT_LE(text.cx, info.rcItem.right - info.rcItem.left);
}

// The picture buttons' margins and corners are the panel they stand on:
// no band of another colour frames them at any density. Each edge's
// middle, its outermost row inside against the row outside.
TEST_P(WinFormDpiTest, TheButtonsStandOnThePanelsOwnColour) {
    RECT client;
    GetClientRect(Window(), &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    Win().Canvas().Paint(dc, client);
    GdiFlush();
    const auto pixel = [&](LONG x, LONG y) {
        return static_cast<const std::uint32_t*>(bits)[y * client.right + x];
    };
    const auto apart = [](std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                           static_cast<int>((b >> shift) & 0xFF)));
        return most;
    };
    for (const TComponentId button : {imgBtnCalc, imgBtnReset}) {
        SCOPED_TRACE(std::string(Component(button).Name));
        const RECT r = RectOf(button);
        const LONG x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        // A JPEG's noise apart, the same colour.
        EXPECT_LE(apart(pixel(x, r.top), pixel(x, r.top - 1)), 6) << "top";
        EXPECT_LE(apart(pixel(x, r.bottom - 1), pixel(x, r.bottom)), 6) << "bottom";
        EXPECT_LE(apart(pixel(r.left, y), pixel(r.left - 1, y)), 6) << "left";
        EXPECT_LE(apart(pixel(r.right - 1, y), pixel(r.right, y)), 6) << "right";
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// These are 100%, 150% and 200% of the 96 dpi the table is drawn for.
INSTANTIATE_TEST_SUITE_P(Densities, WinFormDpiTest, testing::Values(96, 144, 192));

TEST(WinPictures, AboveTheDesignsDensityTheLargeDrawingScaledDown) {
    win32::TPictures pictures(GetModuleHandleW(nullptr));
    // The large drawing is made for 192 dpi, so the factor here is 144 / 192 = 0.75.
    const win32::TDib& at150 = pictures.Get(TPicture::Background, 144);
    EXPECT_EQ(at150.Width(), 1070); // 1426 × 0.75, rounded
    EXPECT_EQ(at150.Height(), 756);
    // Equal addresses show that a second request returns the same stored picture instead of
    // building another.
    EXPECT_EQ(&pictures.Get(TPicture::Background, 192), &pictures.Get(TPicture::Background, 192));
    EXPECT_EQ(pictures.Get(TPicture::Background, 192).Width(), 1426);
}

struct THitCase {
    int X, Y;
    std::optional<TComponentId> Hit;
};

// Points of the table's places: a button's corners and what lies beside it.
TEST_F(WinFormTest, TopmostVisiblePictureOrLabelIsHit) {
    const TRect calc = Component(imgBtnCalc).Bounds, reset = Component(imgBtnReset).Bounds;
    const TRect ad = Component(lblAd1).Bounds, caption = Component(Label2).Bounds;
    const TRect hidden = Component(img001).Bounds, back = Component(imgMain).Bounds;
    const THitCase cases[] = {
        {calc.Left, calc.Top, imgBtnCalc},
        {calc.Left + calc.Width - 1, calc.Top + calc.Height - 1, imgBtnCalc},
        {calc.Left + calc.Width, calc.Top + 18, imgMain},
        {reset.Left + 15, reset.Top + 18, imgBtnReset},
        {ad.Left + 1, ad.Top + 1, lblAd1}, // labels over the background picture
        {caption.Left + 5, caption.Top + 1, Label2},
        {hidden.Left + hidden.Width / 2, hidden.Top + hidden.Height / 2, imgMain}, // never hit
        {back.Left / 2, back.Top / 2, std::nullopt}, // the margin round the background
    };
    for (const THitCase& c : cases) {
        const auto hit = Win().Canvas().HitTest({c.X, c.Y});
        EXPECT_EQ(hit, c.Hit) << c.X << "," << c.Y;
    }
}

TEST_F(WinFormTest, TheHandOverLinksTheArrowElsewhere) {
    const struct {
        TComponentId Over;
        const wchar_t* Cursor;
    } cases[] = {
        {lblAd1, IDC_HAND}, {lblHomePage, IDC_HAND}, {Label2, IDC_ARROW}, {imgBtnCalc, IDC_ARROW}};
    for (const auto& c : cases) {
        POINT point = CentreOf(c.Over);
        ClientToScreen(Window(), &point);
        // WM_SETCURSOR carries no position, so the real pointer is moved over the component for
        // the window to find it there.
        SetCursorPos(point.x, point.y);
        Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // LoadCursorW returns a shared handle for a system cursor, so comparing handles is enough.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, c.Cursor)) << Component(c.Over).Name;
    }
}

TEST_F(WinFormTest, AutoSizedLabelsFollowTheirCaptionFixedOnesKeepTheirBounds) {
    const RECT empty = RectOf(lblBmiMsg);
    EXPECT_EQ(empty.left, Component(lblBmiMsg).Bounds.Left);
    EXPECT_EQ(empty.top, Component(lblBmiMsg).Bounds.Top);
    EXPECT_GT(empty.right - empty.left, 0); // one blank wide
    Win().SetCaption(lblBmiMsg, "您的BMI值:22.86,体质:正常范围");
    const RECT full = RectOf(lblBmiMsg);
    EXPECT_EQ(full.left, 40);
    EXPECT_GT(full.right - full.left, 10 * (empty.right - empty.left));
    // A point just inside the new right edge shows that the hit area grows with the caption, not
    // only the reported rectangle.
    EXPECT_EQ(Win().Canvas().HitTest({full.right - 2, 456}), lblBmiMsg);

    Win().SetCaption(lblDieDate, std::string(200, 'x'));
    const RECT fixed = RectOf(lblDieDate);
    const TRect& bounds = Component(lblDieDate).Bounds;
    EXPECT_EQ(fixed.left, bounds.Left);
    EXPECT_EQ(fixed.right, bounds.Left + bounds.Width);
    EXPECT_EQ(fixed.bottom - fixed.top, bounds.Height);
}

TEST_F(WinFormTest, PressShowsGoldAndAReleaseOutsideRunsNothing) {
    // Both entries are filled with valid values so that a click run by mistake would show a
    // result, and the empty caption at the end means something.
    Type(txtHeight, L"175");
    Type(txtWeight, L"70");
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(imgBtnCalc));
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcGold);
    Send(WM_LBUTTONUP, 0, At(imgMain)); // over the background
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(Caption(lblBmiMsg), L"");
}

TEST_F(WinFormTest, AClickOnCalculateShowsTheEstimate) {
    Type(txtHeight, L"175");
    Type(txtWeight, L"70");
    Click(imgBtnCalc);
    EXPECT_EQ(Caption(lblBmiMsg), L"您的BMI值:22.86,体质:正常范围");
    EXPECT_NE(Caption(lblDieDate), L"");
    EXPECT_NE(Caption(lblTimeLeft), L"");
    EXPECT_NE(Win().HintOf(lblDieDate), L"");
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcRed);

    Click(imgBtnReset);
    EXPECT_EQ(Caption(lblBmiMsg), L"");
    EXPECT_EQ(Caption(lblDieDate), L"");
    EXPECT_EQ(Win().HintOf(lblDieDate), L"");
    EXPECT_EQ(Win().EntryText(txtHeight), "");
}

// A pasted 10 MB is checked in full, like the short text of the same meaning.
TEST_F(WinFormTest, ATenMegabyteEntryIsCheckedInFull) {
    // Replacing three blanks in the middle keeps the length at 10,000,000. A check that read only
    // the start, the end or the part on display would miss the 175.
    std::wstring spaced(10'000'000, L' ');
    spaced.replace(5'000'000, 3, L"175");
    Win().Entry(txtHeight).SetText(spaced);
    Type(txtWeight, L"70");
    Click(imgBtnCalc);
    EXPECT_EQ(Caption(lblBmiMsg), L"您的BMI值:22.86,体质:正常范围");

    Win().Entry(txtHeight).SetText(std::wstring(10'000'000, L'7'));
    Click(imgBtnCalc);
    // Exactly one warning: the padded 175 before it was accepted without any.
    EXPECT_EQ(desktop_.Warnings, std::vector<std::string>{"无效的数值"});
    EXPECT_EQ(Win().EntryText(txtHeight).size(), 10'000'000u);
    DWORD start = 0, end = 0;
    SendMessageW(Control(txtHeight), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The selection is compared with the control's own length, not with 10,000,000, because the
    // control holds only part of a long text.
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(Control(txtHeight))));
}

TEST_F(WinFormTest, TheSecondPressOfADoubleClickRunsNoClick) {
    Type(txtHeight, L"175");
    Type(txtWeight, L"70");
    // Windows sends this message in place of the second WM_LBUTTONDOWN, so it must still show the
    // press. The filled entries would give a caption if the release ran a click.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(imgBtnCalc));
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcGold);
    Send(WM_LBUTTONUP, 0, At(imgBtnCalc));
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcRed);
    EXPECT_EQ(Caption(lblBmiMsg), L"");
}

TEST_F(WinFormTest, TheComponentPressedTakesTheRelease) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(imgBtnReset));
    EXPECT_EQ(Form().PictureOf(imgBtnReset), TPicture::ResetGold);
    // The release goes to the button that was pressed, which returns to red, and the button under
    // the pointer neither reacts nor stays gold.
    Send(WM_LBUTTONUP, 0, At(imgBtnCalc)); // released over the other button
    EXPECT_EQ(Form().PictureOf(imgBtnReset), TPicture::ResetRed);
    EXPECT_EQ(Form().PictureOf(imgBtnCalc), TPicture::CalcRed);
}

} // namespace
