#include "win32/WinOle.h"

#include "win32/WinLibraries.h"

namespace talvane::win32 {

const TOle& Ole() {
    static const TOle ole{
        SystemFunction<TOle::TCoInitializeEx>(L"ole32.dll", "CoInitializeEx"),
        SystemFunction<TOle::TLresultFromObject>(L"oleacc.dll", "LresultFromObject"),
        SystemFunction<TOle::TCreateStdAccessibleObject>(L"oleacc.dll",
                                                         "CreateStdAccessibleObject"),
        SystemFunction<TOle::TAccessibleObjectFromWindow>(L"oleacc.dll",
                                                          "AccessibleObjectFromWindow"),
        SystemFunction<TOle::TSysAllocStringLen>(L"oleaut32.dll", "SysAllocStringLen"),
        SystemFunction<TOle::TSysFreeString>(L"oleaut32.dll", "SysFreeString"),
        SystemFunction<TOle::TCoCreateInstance>(L"ole32.dll", "CoCreateInstance"),
        SystemFunction<TOle::TCoTaskMemFree>(L"ole32.dll", "CoTaskMemFree"),
    };
    return ole;
}

// In the window's thread's apartment, where its objects live; never undone.
bool TOle::Initialised() const {
    // Complete comes first, so a null pointer is never called. COM already initialised in the same
    // mode returns S_FALSE, which counts as success. The first call's result, even a failure, is
    // kept for all later ones.
    static const bool initialised =
        Complete() && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    return initialised;
}

} // namespace talvane::win32
