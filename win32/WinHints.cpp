/*
 * Runs one tooltip control in two ways: a tool per hinted label, which the control pops up by
 * itself when the pointer rests in the tool's rectangle, and one tracking tool that Show positions
 * and switches on and off. Both take their text from texts_, which Set fills, so Move and Show
 * find nothing to display for a label until Set has given it a hint.
 */
#include "win32/WinHints.h"

#include "form/Boxes.h"
#include "win32/WinLibraries.h"

#include <commctrl.h>
#include <stdexcept>

namespace talvane::win32 {
namespace {

TOOLINFOW ToolOf(HWND window, TComponentId label) {
    TOOLINFOW tool{};
    // The size the tooltip control of every version accepts (no manifest).
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The control subclasses the window to see its mouse messages, so the window need not relay
    // them.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window;
    // Together with the window this identifies the tool in later messages. Labels use their number
    // plus one, at most kComponentCount, so the tracking tool's kComponentCount + 1 never
    // collides.
    tool.uId = static_cast<UINT_PTR>(label) + 1;
    return tool;
}

// The tool that shows a hint where it is put, for as long as it is asked to.
TOOLINFOW ShownToolOf(HWND window) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = window;
    tool.uId = kComponentCount + 1;
    return tool;
}

} // namespace

THints::THints(HWND window, HFONT font) : window_(window) {
    using TInit = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = SystemFunction<TInit>(L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    if (!init || !init(&classes)) throw std::runtime_error("no tooltip control");
    // Owned by the window, so the system destroys it along with the window and no destructor is
    // needed.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) throw std::runtime_error("no tooltip control");
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Any width: a line of the hint is never wrapped, only broken at "\n".
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 4096);
}

void THints::Set(TComponentId label, std::wstring hint, const RECT& rect) {
    std::wstring& text = texts_[static_cast<std::size_t>(label)];
    TOOLINFOW tool = ToolOf(window_, label);
    // A non-empty old text means a tool was added. It goes first, since adding the same identifier
    // again would not replace it.
    if (!text.empty()) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    text = std::move(hint);
    if (text.empty()) return;
    tool.rect = rect;
    tool.lpszText = text.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void THints::SetFont(HFONT font) {
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void THints::Move(TComponentId label, const RECT& rect) {
    if (HintOf(label).empty()) return;
    TOOLINFOW tool = ToolOf(window_, label);
    tool.rect = rect;
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void THints::Show(TComponentId label, bool shown, const RECT& rect) {
    TOOLINFOW tool = ShownToolOf(window_);
    if (!shown || HintOf(label).empty()) {
        if (tracking_)
            SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
        shown_.reset();
        return;
    }
    tool.lpszText = texts_[static_cast<std::size_t>(label)].data();
    if (!tracking_) {
        // If adding fails, tracking_ stays false and the next Show tries again.
        tracking_ =
            SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
        if (!tracking_) return;
    } else {
        SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // TTF_ABSOLUTE places the tip exactly at the given point, which must be in screen coordinates.
    // It is set before activation so that the tip does not appear at its former place first.
    POINT below{rect.left, rect.bottom + kHintGap};
    ClientToScreen(window_, &below);
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(below.x, below.y));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    shown_ = label;
}

} // namespace talvane::win32
