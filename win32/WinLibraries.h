// The system libraries that only some sessions need, loaded at their first
// use rather than at start-up: the common controls (the hints, after a
// calculation), the shell (a link's click), and COM with the accessibility
// library (a screen reader's first question). A function the system lacks
// is null.
#pragma once

#include <windows.h>

namespace talvane::win32 {

// The function of a system library, the library loaded (once, for good) on
// the first call; null where either is missing.
template <class Function> Function SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through void (*)(): the one cast between function types that is not a mistake.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace talvane::win32
