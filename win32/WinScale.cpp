#include "win32/WinScale.h"

#include "win32/WinLibraries.h"

namespace talvane::win32 {

int DpiOf(HWND window) {
    using TDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow =
        SystemFunction<TDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (dpiForWindow && window)
        if (const UINT dpi = dpiForWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

RECT FrameFor(DWORD style, int width, int height, int dpi) {
    RECT frame{0, 0, width, height};
    using TAdjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = SystemFunction<TAdjust>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (!adjust || !adjust(&frame, style, FALSE, 0, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    return frame;
}

void FitClientArea(HWND window, DWORD style, SIZE client, int dpi, std::optional<POINT> at,
                   POINT& size) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!at) flags |= SWP_NOMOVE;
    const RECT frame = FrameFor(style, client.cx, client.cy, dpi);
    size = {frame.right - frame.left, frame.bottom - frame.top};
    SetWindowPos(window, nullptr, at ? at->x : 0, at ? at->y : 0, size.x, size.y, flags);
    // The frame as drawn may differ from the system's sum (a caption font
    // of its own): what the client area lacks, the window grows by.
    RECT shown;
    GetClientRect(window, &shown);
    const LONG dx = client.cx - shown.right, dy = client.cy - shown.bottom;
    if (dx == 0 && dy == 0) return;
    size = {size.x + dx, size.y + dy};
    SetWindowPos(window, nullptr, 0, 0, size.x, size.y, flags | SWP_NOMOVE);
}

} // namespace talvane::win32
