/*
 * Finds a window's density by asking user32's per-window function where it exists, otherwise the
 * screen's device context, with 96 when neither gives a positive value.
 */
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

} // namespace talvane::win32
