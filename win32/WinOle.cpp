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
    };
    return ole;
}

} // namespace talvane::win32
