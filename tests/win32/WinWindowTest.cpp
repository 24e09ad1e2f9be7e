// The two bases every window procedure of the program stands on: a window
// of its own hears each message from its first to its last while its
// object lives, and nothing after; layers over a control the system draws
// see its messages top down, come off in any order and give the control
// its own procedure back.
#include "win32/WinWindow.h"

#include "tests/win32/TestDesktop.h"
#include "win32/WinSubclass.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using talvane::win32::TSubclass;
using talvane::win32::TWindow;
using talvane::win32::TWindowClass;

constexpr UINT kProbe = WM_APP + 7;
constexpr TWindowClass kTestClass{L"Talvane.TestWindow", "the test window"};

// Records the messages it hears; refuses WM_NCCREATE when told to.
class TRecordingWindow final : public TWindow {
public:
    TRecordingWindow(std::vector<UINT>& heard, bool refuse = false, bool destroyFirst = true)
        : heard_(heard), refuse_(refuse), destroyFirst_(destroyFirst) {
        Create(GetModuleHandleW(nullptr), kTestClass, L"", WS_POPUP, {0, 0});
    }
    ~TRecordingWindow() override {
        if (destroyFirst_) Destroy();
    }
    void Close() { Destroy(); }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        heard_.push_back(message);
        if (message == WM_NCCREATE && refuse_) return FALSE;
        return Default(message, wParam, lParam);
    }

    std::vector<UINT>& heard_;
    bool refuse_, destroyFirst_;
};

bool Heard(const std::vector<UINT>& heard, UINT message) {
    return std::find(heard.begin(), heard.end(), message) != heard.end();
}

class WinWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!talvane::win32::test::WindowsCanBeMade())
            GTEST_SKIP() << "no window can be made here: no display driver";
    }
};

// The second window finds the class the first registered.
TEST_F(WinWindowTest, HearsEveryMessageFromTheFirstToTheLast) {
    std::vector<UINT> first, second;
    TRecordingWindow one(first);
    TRecordingWindow two(second);
    ASSERT_NE(one.Window(), nullptr);
    ASSERT_NE(two.Window(), nullptr);
    EXPECT_EQ(second.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_TRUE(Heard(second, WM_CREATE));
    EXPECT_EQ(SendMessageW(two.Window(), kProbe, 0, 0), 0);
    EXPECT_EQ(second.back(), kProbe);
    EXPECT_FALSE(Heard(first, kProbe));
    const HWND window = two.Window();
    two.Close();
    EXPECT_EQ(second.back(), static_cast<UINT>(WM_NCDESTROY));
    EXPECT_TRUE(Heard(second, WM_DESTROY));
    EXPECT_EQ(two.Window(), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

// Its object gone, the base takes the window down without it.
TEST_F(WinWindowTest, GoesWithItsObjectHearingNothingMore) {
    std::vector<UINT> heard;
    HWND window;
    {
        TRecordingWindow kept(heard, /*refuse=*/false, /*destroyFirst=*/false);
        window = kept.Window();
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(Heard(heard, WM_DESTROY));
}

TEST_F(WinWindowTest, ARefusedWindowThrowsAndHasNoHandle) {
    std::vector<UINT> heard;
    try {
        TRecordingWindow refused(heard, /*refuse=*/true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the test window could not be created");
    }
    EXPECT_EQ(heard.front(), static_cast<UINT>(WM_NCCREATE));
}

// Writes its letter for each probe, and passes every message on.
class TLetterLayer final : public TSubclass {
public:
    TLetterLayer(char letter, std::string& seen) : letter_(letter), seen_(seen) {}

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbe) seen_ += letter_;
        return Default(message, wParam, lParam);
    }

    char letter_;
    std::string& seen_;
};

class WinSubclassTest : public WinWindowTest {
protected:
    void SetUp() override {
        WinWindowTest::SetUp();
        if (IsSkipped()) return;
        edit_ = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr,
                                nullptr);
        ASSERT_NE(edit_, nullptr);
        own_ = GetWindowLongPtrW(edit_, GWLP_WNDPROC);
    }
    void TearDown() override {
        if (edit_) DestroyWindow(edit_);
    }
    // The letters of the layers a probe passes, and whether the control's
    // own procedure still answers under them.
    std::string Probe() {
        seen_.clear();
        SendMessageW(edit_, kProbe, 0, 0);
        SetWindowTextW(edit_, L"abc");
        if (GetWindowTextLengthW(edit_) != 3) seen_ += " (the control did not answer)";
        SetWindowTextW(edit_, L"");
        return seen_;
    }
    void AttachThree() {
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            layers_[i] = std::make_unique<TLetterLayer>(static_cast<char>('a' + i), seen_);
            layers_[i]->Attach(edit_);
        }
    }

    HWND edit_ = nullptr;
    LONG_PTR own_ = 0;
    std::string seen_;
    std::array<std::unique_ptr<TLetterLayer>, 3> layers_;
};

// The last attached hears a message first; one destroyed anywhere in the
// chain leaves the others in order, and the last one off gives the control
// its own procedure back.
TEST_F(WinSubclassTest, LayersComeOffInAnyOrder) {
    struct TCase {
        const char* Name;
        std::array<std::size_t, 3> Destroyed; // layers_' indices, in order
        const char* Left[3];                  // the probe after each
    };
    const TCase cases[] = {
        {"top first", {2, 1, 0}, {"ba", "a", ""}},
        {"middle first", {1, 2, 0}, {"ca", "a", ""}},
        {"bottom first", {0, 1, 2}, {"cb", "c", ""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AttachThree();
        EXPECT_EQ(Probe(), "cba");
        for (std::size_t step = 0; step < 3; ++step) {
            layers_[c.Destroyed[step]].reset();
            EXPECT_EQ(Probe(), c.Left[step]);
        }
        EXPECT_EQ(GetWindowLongPtrW(edit_, GWLP_WNDPROC), own_);
        EXPECT_EQ(GetWindowLongPtrW(edit_, GWLP_USERDATA), 0);
    }
}

// Destroyed under its layers, the control takes them all off: they
// outlive it harmlessly.
TEST_F(WinSubclassTest, AControlDestroyedTakesEveryLayerOff) {
    AttachThree();
    EXPECT_EQ(layers_[1]->Control(), edit_);
    DestroyWindow(std::exchange(edit_, nullptr));
    for (const auto& layer : layers_)
        EXPECT_EQ(layer->Control(), nullptr);
    for (auto& layer : layers_)
        layer.reset();
}

} // namespace
