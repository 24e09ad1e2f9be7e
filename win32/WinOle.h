// COM and the accessibility library for the MSAA objects, loaded with a
// screen reader's first question (or the card's first save or picture)
// rather than at start-up, so that Talvane.exe imports neither. Only the
// functions the objects call are here; what they answer is theirs.
#pragma once

#include <oleacc.h>
#include <windows.h>

namespace talvane::win32 {

// The functions, each null where the system lacks it.
struct TOle {
    using TCoInitializeEx = HRESULT(WINAPI*)(LPVOID, DWORD);
    using TLresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using TCreateStdAccessibleObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using TAccessibleObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    using TSysAllocStringLen = BSTR(WINAPI*)(const OLECHAR*, UINT);
    using TSysFreeString = void(WINAPI*)(BSTR);
    using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    using TCoTaskMemFree = void(WINAPI*)(LPVOID);

    TCoInitializeEx CoInitializeEx;
    TLresultFromObject LresultFromObject;
    TCreateStdAccessibleObject CreateStdAccessibleObject;
    TAccessibleObjectFromWindow AccessibleObjectFromWindow;
    TSysAllocStringLen SysAllocStringLen;
    TSysFreeString SysFreeString;
    TCoCreateInstance CoCreateInstance;
    TCoTaskMemFree CoTaskMemFree;

    bool Complete() const {
        return CoInitializeEx && LresultFromObject && CreateStdAccessibleObject &&
               AccessibleObjectFromWindow && SysAllocStringLen && SysFreeString &&
               CoCreateInstance && CoTaskMemFree;
    }
    // COM for the objects this thread hands out or makes, once.
    bool Initialised() const;
};

// The libraries are loaded on the first call, once for good.
const TOle& Ole();

} // namespace talvane::win32
