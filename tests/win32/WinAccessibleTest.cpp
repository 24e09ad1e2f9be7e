// What a screen reader reads of the window, in process, against the table:
// each component's name, role and description in the reading order, the
// lists' and entries' values, the presses of the buttons and links, and
// the buttons unavailable while a request waits for its box.
#include "form/Readers.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/win32/TestDesktop.h"
#include "tests/win32/WinFormFixture.h"
#include "win32/WinForm.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <oleacc.h>
#include <tuple>
#include <vector>

namespace {

using namespace talvane;
using enum TComponentId;
using win32::TWinForm;

std::wstring Take(BSTR text) {
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

VARIANT ChildId(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

class WinAccessibleTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        win32::test::OnADesktopOfItsOwn(); // the focus is read: it must stay this test's
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        pictures_ = std::make_unique<win32::TPictures>(GetModuleHandleW(nullptr));
    }
    static void TearDownTestSuite() { pictures_.reset(); }

    void SetUp() override {
        if (!win32::test::WindowsCanBeMade())
            GTEST_SKIP() << "no window can be made here: no display driver";
        window_ = std::make_unique<TWinForm>(GetModuleHandleW(nullptr), *pictures_, desktop_);
        window_->Show(SW_SHOWNORMAL);
        ASSERT_EQ(AccessibleObjectFromWindow(window_->Window(), static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&client_)),
                  S_OK);
    }
    void TearDown() override {
        if (client_) client_->Release();
        window_.reset();
    }

    // The object of a child: a list's or entry's own, else the client's element.
    std::pair<IAccessible*, VARIANT> Object(TComponentId id) {
        const LONG childId = static_cast<LONG>(
            std::find(kReadingOrder.begin(), kReadingOrder.end(), id) - kReadingOrder.begin() + 1);
        IDispatch* dispatch = nullptr;
        client_->get_accChild(ChildId(childId), &dispatch);
        if (!dispatch) {
            client_->AddRef();
            return {client_, ChildId(childId)};
        }
        IAccessible* object = nullptr;
        dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
        dispatch->Release();
        return {object, ChildId(CHILDID_SELF)};
    }

    void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }

    static std::unique_ptr<win32::TPictures> pictures_;
    TRecordingDesktop desktop_;
    std::unique_ptr<TWinForm> window_;
    IAccessible* client_ = nullptr;
};

std::unique_ptr<win32::TPictures> WinAccessibleTest::pictures_;

TEST_F(WinAccessibleTest, EveryComponentAsTheTableSaysInReadingOrder) {
    LONG count = 0;
    client_->get_accChildCount(&count);
    ASSERT_EQ(count, static_cast<LONG>(kReadingOrder.size()));
    const std::map<TRole, LONG> roles = {
        {TRole::StaticText, ROLE_SYSTEM_STATICTEXT},
        {TRole::ComboBox, ROLE_SYSTEM_COMBOBOX},
        {TRole::EditableText, ROLE_SYSTEM_TEXT},
        {TRole::PushButton, ROLE_SYSTEM_PUSHBUTTON},
        {TRole::Link, ROLE_SYSTEM_LINK},
    };
    for (const TComponentId id : kReadingOrder) {
        const TComponent& c = Component(id);
        SCOPED_TRACE(std::string(c.Name));
        auto [object, child] = Object(id);
        ASSERT_TRUE(object);
        BSTR text = nullptr;
        object->get_accName(child, &text);
        // A label by what a reader hears of it: the notice whole on its first line.
        EXPECT_EQ(Take(text), Wide(c.AccessibleName.empty() ? ReadText(id, c.Caption)
                                                            : std::string(c.AccessibleName)));
        text = nullptr;
        object->get_accDescription(child, &text);
        EXPECT_EQ(Take(text), Wide(c.AccessibleDescription));
        VARIANT role{};
        object->get_accRole(child, &role);
        // The empty BMI message and date of death are no link and no stop yet.
        const bool withheld = c.TabOrder >= 0 && !window_->Form().IsTabStop(id);
        VARIANT state{};
        object->get_accState(child, &state);
        EXPECT_EQ((state.lVal & STATE_SYSTEM_INVISIBLE) != 0, withheld || c.ContinuesParagraph);
        EXPECT_EQ(role.lVal, roles.at(withheld ? TRole::StaticText : c.Role));
        object->Release();
    }
}

// Before the first calculation the BMI message's place is not read at all;
// afterwards it is a link named by its text.
TEST_F(WinAccessibleTest, AnEmptyBmiMessageIsNoLink) {
    const auto read = [this] {
        auto [object, child] = Object(lblBmiMsg);
        VARIANT role{}, state{};
        object->get_accRole(child, &role);
        object->get_accState(child, &state);
        BSTR action = nullptr;
        object->get_accDefaultAction(child, &action);
        object->Release();
        return std::tuple{role.lVal, (state.lVal & STATE_SYSTEM_INVISIBLE) != 0, Take(action)};
    };
    EXPECT_EQ(read(), std::tuple(ROLE_SYSTEM_STATICTEXT, true, std::wstring()));
    window_->Entry(txtHeight).SetText(L"175");
    window_->Entry(txtWeight).SetText(L"70");
    window_->Form().Press(imgBtnCalc);
    EXPECT_EQ(read(), std::tuple(ROLE_SYSTEM_LINK, false, Wide(kJumpActionName)));
}

// The explanation of the date of death is read as its description.
TEST_F(WinAccessibleTest, TheDateOfDeathIsDescribedByItsExplanation) {
    window_->Entry(txtHeight).SetText(L"175");
    window_->Entry(txtWeight).SetText(L"70");
    window_->Form().Press(imgBtnCalc);
    auto [object, child] = Object(lblDieDate);
    BSTR text = nullptr;
    object->get_accDescription(child, &text);
    EXPECT_EQ(Take(text), Wide(Component(lblDieDate).AccessibleDescription) + L"\n" +
                              window_->HintOf(lblDieDate));
    object->Release();
}

// A painted component with the keyboard focus is the client's focused child,
// and the reader is told when it gets it.
TEST_F(WinAccessibleTest, TheFocusIsReadWhereverItIs) {
    static std::vector<LONG> focusEvents;
    focusEvents.clear();
    HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND, LONG, LONG child, DWORD, DWORD) {
            focusEvents.push_back(child);
        },
        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    window_->Focus(imgBtnCalc);
    Pump();
    const LONG calc = win32::TAccessibility::ChildIdOf(imgBtnCalc);
    VARIANT focus{};
    ASSERT_EQ(client_->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, calc);
    VARIANT state{};
    client_->get_accState(ChildId(calc), &state);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSABLE);
    if (hook) {
        EXPECT_NE(std::find(focusEvents.begin(), focusEvents.end(), calc), focusEvents.end());
        UnhookWinEvent(hook);
    }
    // The reader moves the focus too.
    EXPECT_EQ(
        client_->accSelect(SELFLAG_TAKEFOCUS, ChildId(win32::TAccessibility::ChildIdOf(lblAd1))),
        S_OK);
    EXPECT_EQ(window_->FocusedComponent(), lblAd1);
}

// A reader that moves the focus from one painted component to another moves
// it for the form too: the explanation shows on the date of death and goes
// with the focus.
TEST_F(WinAccessibleTest, AReaderMovingTheFocusMovesTheExplanation) {
    window_->Entry(txtHeight).SetText(L"175");
    window_->Entry(txtWeight).SetText(L"70");
    window_->Form().Press(imgBtnCalc);
    window_->Focus(imgBtnCalc);
    Pump();
    const auto select = [&](TComponentId id) {
        return client_->accSelect(SELFLAG_TAKEFOCUS, ChildId(win32::TAccessibility::ChildIdOf(id)));
    };
    EXPECT_EQ(select(lblDieDate), S_OK);
    EXPECT_EQ(window_->HintShown(), lblDieDate);
    EXPECT_EQ(select(lblAd1), S_OK);
    EXPECT_EQ(window_->HintShown(), std::nullopt);
}

TEST_F(WinAccessibleTest, ListsShowTheirItemAndEntriesTakeTheirText) {
    auto [year, self] = Object(cmbYear);
    BSTR text = nullptr;
    year->get_accValue(self, &text);
    EXPECT_EQ(Take(text), L"2015");
    year->Release();

    auto [height, heightSelf] = Object(txtHeight);
    BSTR value = SysAllocString(L"175");
    EXPECT_EQ(height->put_accValue(heightSelf, value), S_OK);
    SysFreeString(value);
    EXPECT_EQ(window_->EntryText(txtHeight), "175");
    text = nullptr;
    height->get_accValue(heightSelf, &text);
    EXPECT_EQ(Take(text), L"175");
    height->Release();
}

// A calculation's one announcement is the live region's name, in reading
// order; the live region is no child a reader walks.
TEST_F(WinAccessibleTest, TheAnnouncementNamesTheLiveRegion) {
    window_->Entry(txtHeight).SetText(L"175");
    window_->Entry(txtWeight).SetText(L"70");
    window_->Form().Press(imgBtnCalc);
    const VARIANT region = ChildId(win32::TAccessibility::kAnnouncementChildId);
    BSTR name = nullptr;
    ASSERT_EQ(client_->get_accName(region, &name), S_OK);
    const std::wstring said = Take(name);
    EXPECT_EQ(said, Wide(window_->Form().Reading(lblBmiMsg).Name) + L" " +
                        Wide(window_->Form().Reading(lblDieDate).Name) + L" " +
                        Wide(Component(lblTimeLeft).AccessibleDescription) + L" " +
                        Wide(window_->Form().Reading(lblTimeLeft).Name));
    EXPECT_EQ(said.rfind(L"您的BMI值:22.86,体质:正常范围 ", 0), 0u);
    VARIANT role{};
    client_->get_accRole(region, &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
    LONG children = 0;
    client_->get_accChildCount(&children);
    EXPECT_EQ(children, static_cast<LONG>(kReadingOrder.size()));
}

// Each calculation is told again, the same results included; after 重置
// the live region is named by nothing, so that no reader finds the old
// results there.
TEST_F(WinAccessibleTest, EachCalculationIsToldAndAResetTakesItBack) {
    static std::vector<LONG> told;
    told.clear();
    constexpr DWORD kLiveRegionChanged = 0x8019;
    HWINEVENTHOOK hook = SetWinEventHook(
        kLiveRegionChanged, kLiveRegionChanged, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND, LONG, LONG child, DWORD, DWORD) { told.push_back(child); },
        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    const VARIANT region = ChildId(win32::TAccessibility::kAnnouncementChildId);
    const auto named = [&] {
        BSTR name = nullptr;
        client_->get_accName(region, &name);
        return Take(name);
    };
    window_->Entry(txtHeight).SetText(L"175");
    window_->Entry(txtWeight).SetText(L"70");
    window_->Form().Press(imgBtnCalc);
    const std::wstring first = named();
    window_->Form().Press(imgBtnCalc);
    Pump();
    EXPECT_EQ(named(), first);
    if (hook) {
        EXPECT_EQ(told, std::vector<LONG>(2, win32::TAccessibility::kAnnouncementChildId));
        UnhookWinEvent(hook);
    }
    window_->Form().Press(imgBtnReset);
    EXPECT_EQ(named(), L"");
}

TEST_F(WinAccessibleTest, TheDefaultActionPressesLikeALeftClick) {
    auto [link, child] = Object(lblHomePage);
    EXPECT_EQ(link->accDoDefaultAction(child), S_OK);
    EXPECT_TRUE(desktop_.Addresses.empty()); // not yet: from the message loop
    Pump();
    EXPECT_EQ(desktop_.Addresses.size(), 1u);
    link->Release();
}

// While a request waits for its box, nothing else can be pressed, and says so.
TEST_F(WinAccessibleTest, WhileABoxIsOpenTheButtonsAreUnavailable) {
    desktop_.HoldsBoxes = true;
    auto [calculate, child] = Object(imgBtnCalc);
    calculate->accDoDefaultAction(child);
    Pump();
    ASSERT_TRUE(desktop_.BoxOpen()); // the empty height's warning
    VARIANT state{};
    calculate->get_accState(child, &state);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_UNAVAILABLE);
    auto [reset, resetChild] = Object(imgBtnReset);
    window_->Entry(txtWeight).SetText(L"70");
    reset->accDoDefaultAction(resetChild);
    Pump();
    EXPECT_EQ(window_->EntryText(txtWeight), "70");
    desktop_.CloseBox();
    calculate->get_accState(child, &state);
    EXPECT_FALSE(state.lVal & STATE_SYSTEM_UNAVAILABLE);
    calculate->Release();
    reset->Release();
}

// A reader holding an object after the window is gone is told so.
TEST_F(WinAccessibleTest, AnObjectOutlivingTheWindowAnswersDisconnected) {
    client_->AddRef();
    IAccessible* held = client_;
    window_.reset();
    LONG count = 0;
    EXPECT_EQ(held->get_accChildCount(&count), RPC_E_DISCONNECTED);
    held->Release();
}

} // namespace
