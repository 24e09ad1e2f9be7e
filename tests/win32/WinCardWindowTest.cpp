// The card window and the results' context menu in process, on the
// recording desktop: the window owned by the main one and laid out from
// the form's table for the screen, its stops walked by the dialog keys,
// its buttons and keys running the actions, the card it shows following
// the form's, what a reader meets in it; the context menu by the mouse and
// the keyboard, and the actions' keys in the main window.
#include "form/CardWindow.h"
#include "tests/win32/WinFormFixture.h"
#include "win32/WinOle.h"
#include "win32/WinText.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

namespace {

using namespace talvane;
using enum TComponentId;
using enum TCardComponentId;
using win32::TCardWindow;
using win32::Widen;

std::wstring TextOf(HWND window) {
    wchar_t text[128]{};
    GetWindowTextW(window, text, 128);
    return text;
}

RECT ClientRectOf(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A key as the message loop hands it over, Ctrl and Shift held or not.
struct TKeyPress {
    WPARAM Key;
    bool Control = false, Shift = false;
};

void HoldKeys(bool control, bool shift) {
    BYTE state[256]{};
    GetKeyboardState(state);
    state[VK_CONTROL] = control ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
}

// The window shown, on a desktop of its own: these tests read the focus.
class WinShownTest : public win32::test::WinFormTest {
protected:
    static void SetUpTestSuite() {
        win32::test::OnADesktopOfItsOwn();
        WinFormTest::SetUpTestSuite();
    }
    void SetUp() override {
        WinFormTest::SetUp();
        if (!IsSkipped()) Win().Show(SW_SHOWNORMAL);
    }
};

class WinCardWindowTest : public WinShownTest {
protected:
    void SetUp() override {
        WinShownTest::SetUp();
        if (IsSkipped()) return;
        CalculateTheExample();
    }
    void TearDown() override { HoldKeys(false, false); }

    TCardWindow& Opened() {
        Win().OpenCardWindow(*Form().Card());
        Pump();
        return *Win().CardWindow();
    }
    // Through the message loop's two steps: the windows' keys, then the dialog keys.
    bool Press(TKeyPress press, UINT message = WM_KEYDOWN) {
        HoldKeys(press.Control, press.Shift);
        MSG sent{GetFocus(), message, press.Key, 0, 0, {}};
        const bool taken = Win().TranslateKey(sent) || Win().DialogMessage(sent);
        HoldKeys(false, false);
        Pump();
        return taken;
    }
};

TEST_F(WinCardWindowTest, OwnedByTheWindowAndLaidOutFromTheTableForTheScreen) {
    TCardWindow& card = Opened();
    HWND window = card.Window();
    EXPECT_EQ(GetWindow(window, GW_OWNER), Window());
    EXPECT_EQ(TextOf(window), Widen(kCardWindow.Caption));
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    EXPECT_EQ(className, Widen(kCardWindow.ClassName));
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_TRUE(IsWindowVisible(window));

    // Wholly on the screen's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    EXPECT_GE(frame.left, monitor.rcWork.left);
    EXPECT_GE(frame.top, monitor.rcWork.top);
    EXPECT_LE(frame.right, monitor.rcWork.right);
    EXPECT_LE(frame.bottom, monitor.rcWork.bottom);

    // The card's shape; the three buttons in a row under it, in its font.
    const RECT picture = ClientRectOf(card.Control(imgCard));
    const LONG width = picture.right - picture.left, height = picture.bottom - picture.top;
    EXPECT_NEAR(width * kCardSize.Height, height * kCardSize.Width, kCardSize.Height);
    EXPECT_GE(width, kCardSize.Width / 2 / 3);
    LONG left = picture.left - 1;
    for (const TCardComponentId id : {btnCopy, btnSave, btnPrint}) {
        const RECT button = ClientRectOf(card.Control(id));
        EXPECT_GT(button.top, picture.bottom);
        EXPECT_LE(button.bottom, client.bottom);
        EXPECT_GT(button.left, left);
        left = button.right;
        EXPECT_EQ(TextOf(card.Control(id)), Widen(CaptionOf(CardComponent(id))));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(card.Control(id), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, card.Scale()(CardComponent(id).Font.Height));
    }
    EXPECT_EQ(GetFocus(), card.Control(imgCard));
}

// As in any dialog: Tab and Shift+Tab come round the four stops, the picture first.
TEST_F(WinCardWindowTest, TheDialogKeysWalkItsStops) {
    TCardWindow& card = Opened();
    EXPECT_EQ(GetFocus(), card.Control(imgCard));
    for (const TCardComponentId id : {btnCopy, btnSave, btnPrint, imgCard}) {
        Press({VK_TAB});
        EXPECT_EQ(GetFocus(), card.Control(id)) << CardComponent(id).Name;
    }
    for (const TCardComponentId id : {btnPrint, btnSave}) {
        Press({VK_TAB, false, true});
        EXPECT_EQ(GetFocus(), card.Control(id)) << CardComponent(id).Name;
    }
}

// Each button by a click, Enter or Space on it, and each key anywhere in it.
TEST_F(WinCardWindowTest, ItsButtonsAndKeysRunTheActions) {
    TCardWindow& card = Opened();
    const std::string copied = "CopyCard(" + Form().CopiedText() + ")";
    const std::string saved = "SaveCard(talvane-20250101.png)";
    SendMessageW(card.Control(btnCopy), BM_CLICK, 0, 0);
    EXPECT_EQ(log_.Calls.back(), copied);
    SetFocus(card.Control(btnSave));
    EXPECT_TRUE(Press({VK_RETURN}));
    EXPECT_EQ(log_.Calls.back(), saved);
    SetFocus(card.Control(btnPrint));
    Press({VK_SPACE});
    Press({VK_SPACE}, WM_KEYUP);
    EXPECT_EQ(log_.Calls.back(), "PrintCard()");

    SetFocus(card.Control(imgCard));
    const struct {
        TKeyPress Press;
        std::string Call;
    } keys[] = {
        {{'C', true}, copied},
        {{'S', true}, saved},
        {{'P', true}, "PrintCard()"},
        {{VK_ESCAPE}, "CloseCardWindow()"},
    };
    for (const auto& k : keys) {
        log_.Calls.clear();
        EXPECT_TRUE(Press(k.Press)) << k.Call;
        EXPECT_EQ(log_.Calls, std::vector<std::string>{k.Call});
    }
}

// A new calculation's card is shown; 重置 closes it, as does the desktop's call.
TEST_F(WinCardWindowTest, ItShowsTheFormsCardAndClosesWithNone) {
    Opened();
    Type(txtWeight, L"80");
    Click(imgBtnCalc);
    ASSERT_NE(Win().CardWindow(), nullptr);
    EXPECT_EQ(&Win().CardWindow()->Card(), Form().Card());
    Click(imgBtnReset);
    EXPECT_EQ(Win().CardWindow(), nullptr);

    CalculateTheExample();
    Opened();
    Win().CloseCardWindow();
    EXPECT_EQ(Win().CardWindow(), nullptr);
    Opened(); // opened anew
    EXPECT_NE(Win().CardWindow(), nullptr);
}

std::wstring Take(BSTR text) {
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

IAccessible* ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
}

// The picture is a focusable graphic named by the card's text alternative;
// a button by its action's name; gone with the window.
TEST_F(WinCardWindowTest, AReaderMeetsTheCardByItsTextAlternative) {
    ASSERT_TRUE(win32::Ole().Initialised());
    TCardWindow& card = Opened();
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    IAccessible* picture = ObjectOf(card.Control(imgCard));
    ASSERT_NE(picture, nullptr);
    BSTR name = nullptr;
    EXPECT_EQ(picture->get_accName(self, &name), S_OK);
    EXPECT_EQ(Take(name), Widen(Form().Card()->TextAlternative));
    VARIANT role{}, state{};
    picture->get_accRole(self, &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_GRAPHIC);
    picture->get_accState(self, &state);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSABLE);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);
    for (const TCardComponentId id : {btnCopy, btnSave, btnPrint}) {
        IAccessible* button = ObjectOf(card.Control(id));
        ASSERT_NE(button, nullptr);
        button->get_accName(self, &name);
        EXPECT_EQ(Take(name), Widen(AccessibleNameOf(CardComponent(id))));
        button->get_accRole(self, &role);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
        if (id == btnCopy) { // pressed as by a click, from the message loop
            log_.Calls.clear();
            EXPECT_EQ(button->accDoDefaultAction(self), S_OK);
            Pump();
            EXPECT_EQ(log_.Calls,
                      std::vector<std::string>{"CopyCard(" + Form().CopiedText() + ")"});
        }
        button->Release();
    }
    Win().CloseCardWindow();
    EXPECT_EQ(picture->get_accName(self, &name), RPC_E_DISCONNECTED);
    picture->Release();
}

// Moved to a screen of twice the density: laid out again there.
TEST_F(WinCardWindowTest, AnotherDensityLaysItOutAgain) {
    TCardWindow& card = Opened();
    RECT frame;
    GetWindowRect(card.Window(), &frame);
    SendMessageW(card.Window(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&frame));
    EXPECT_EQ(card.Scale().Dpi, 192);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(card.Control(btnCopy), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, 2 * CardComponent(btnCopy).Font.Height);
    const RECT button = ClientRectOf(card.Control(btnCopy));
    EXPECT_EQ(button.bottom - button.top, 2 * CardComponent(btnCopy).Bounds.Height);
}

// --- The results' context menu ------------------------------------------------------------------

// What the menu showed and the keys that then chose from it, as a timer
// in the menu's own loop sees it.
struct TMenuSeen {
    std::vector<std::wstring> Items;
    std::vector<WPARAM> Keys;
    bool Shown = false;
};
TMenuSeen menu;

void CALLBACK ChooseFromMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || !IsWindowVisible(popup)) return;
    KillTimer(nullptr, timer);
    menu.Shown = true;
    auto* shown = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(shown); ++i) {
        wchar_t text[64]{};
        GetMenuStringW(shown, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        menu.Items.push_back(text);
    }
    for (const WPARAM key : menu.Keys) {
        PostMessageW(popup, WM_KEYDOWN, key, 1);
        PostMessageW(popup, WM_KEYUP, key, 1 | (3u << 30));
    }
}

class WinContextMenuTest : public WinShownTest {
protected:
    // The menu opened, then these keys pressed in it.
    enum class TBy { Mouse, MenuKey };
    void Open(TBy by, TComponentId on, std::vector<WPARAM> keys) {
        menu = {{}, std::move(keys), false};
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, ChooseFromMenu);
        if (by == TBy::Mouse)
            RightClick(on);
        else
            MenuKey(on);
        KillTimer(nullptr, timer);
        Pump();
    }
    void RightClick(TComponentId on) {
        Send(WM_RBUTTONDOWN, MK_RBUTTON, win32::test::At(on));
        Send(WM_RBUTTONUP, 0, win32::test::At(on));
    }
    void MenuKey(TComponentId on) {
        Win().Focus(on);
        Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(-1, -1));
    }
};

const std::vector<std::wstring> kMenuItems = {L"查看我的一生", L"复制结果\tCtrl+C",
                                              L"保存图片…\tCtrl+S", L"打印…\tCtrl+P"};

TEST_F(WinContextMenuTest, OnAResultByTheMouseItListsTheActions) {
    Open(TBy::Mouse, lblDieDate, {VK_ESCAPE});
    EXPECT_FALSE(menu.Shown) << "a menu before a calculation";
    CalculateTheExample();
    for (const TComponentId result : {lblDieDate, lblTimeLeft, lblBmiMsg}) {
        Open(TBy::Mouse, result, {VK_ESCAPE});
        EXPECT_TRUE(menu.Shown) << Component(result).Name;
        EXPECT_EQ(menu.Items, kMenuItems) << Component(result).Name;
    }
    Open(TBy::Mouse, Label2, {VK_ESCAPE});
    EXPECT_FALSE(menu.Shown) << "a menu on a label that is no result";
    log_.Calls.clear();
    Open(TBy::Mouse, lblTimeLeft, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(log_.Calls, std::vector<std::string>{"CopyCard(" + Form().CopiedText() + ")"});
}

TEST_F(WinContextMenuTest, ByTheMenuKeyOnTheResultWithTheFocus) {
    CalculateTheExample();
    log_.Calls.clear();
    Open(TBy::MenuKey, lblDieDate, {VK_DOWN, VK_RETURN});
    EXPECT_TRUE(menu.Shown);
    EXPECT_EQ(log_.Calls, std::vector<std::string>{"OpenCardWindow()"});
    Click(imgBtnReset);
    Open(TBy::Mouse, lblDieDate, {VK_ESCAPE});
    EXPECT_FALSE(menu.Shown) << "a menu after 重置";
}

// The actions' keys anywhere in the window once there is a card, except
// Ctrl+C in an entry with text selected, which copies that.
TEST_F(WinContextMenuTest, TheActionsKeysInTheWindow) {
    const auto press = [&](TComponentId focused, WPARAM key) {
        if (Control(focused))
            SetFocus(Control(focused));
        else
            Win().Focus(focused);
        HoldKeys(true, false);
        const MSG sent{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
        const bool taken = Win().TranslateKey(sent);
        HoldKeys(false, false);
        return taken;
    };
    EXPECT_FALSE(press(cmbYear, 'C')) << "before a calculation";
    CalculateTheExample();
    Type(txtHeight, L"175");
    SendMessageW(Control(txtHeight), EM_SETSEL, 0, 2);
    const struct {
        TComponentId Focused;
        WPARAM Key;
        std::string Call; // empty: not taken
    } cases[] = {
        {cmbYear, 'C', "CopyCard(" + Form().CopiedText() + ")"},
        {imgBtnCalc, 'P', "PrintCard()"},
        {txtHeight, 'C', ""}, // the selection's own copy
        {txtHeight, 'S', "SaveCard(talvane-20250101.png)"},
        {txtWeight, 'C', "CopyCard(" + Form().CopiedText() + ")"}, // nothing selected
        {cmbSex, 'X', ""},
    };
    for (const auto& c : cases) {
        log_.Calls.clear();
        if (c.Focused == txtWeight) SendMessageW(Control(txtWeight), EM_SETSEL, 1, 1);
        EXPECT_EQ(press(c.Focused, c.Key), !c.Call.empty()) << Component(c.Focused).Name;
        EXPECT_EQ(log_.Calls,
                  c.Call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Call})
            << Component(c.Focused).Name;
    }
}

} // namespace
