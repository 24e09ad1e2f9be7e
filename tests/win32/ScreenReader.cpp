// screen_reader.exe TALVANE.EXE: Talvane.exe as a Windows screen reader
// meets it, from another process, over MSAA, hooking its events as a reader
// does. It starts the program, finds its window (no other program's), lists
// what it reads there, presses Down in the year list (its value and a value
// change must follow), finds the height and weight entries by their names
// and sets 175 and 70 as their values, presses 计算 by its default action,
// and reads the three results, whose name changes must come in reading
// order, then the one announcement of them all, in reading order. Pressed
// again, 计算 is announced again with the same results; after 重置 the
// announcement's object is named by nothing. The names and headings it
// looks for are the table's (form/Components.h).
// Exit 0 when all of that holds; what it read is printed either way.
#include "form/Components.h"
#include "form/Readers.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <oleacc.h>
#include <regex>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct TItem {
    IAccessible* Object = nullptr; // the object, or the parent of a simple element
    VARIANT Child{};               // CHILDID_SELF for an object
    std::wstring Name, Description;
    LONG Role = 0;
    bool Shown = true; // not marked invisible: a reader walks it
};

// EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 on.
constexpr DWORD kLiveRegionChanged = 0x8019;

struct TEvent {
    DWORD Event;
    HWND Window;
    LONG Object, Child;
};
std::vector<TEvent> events; // as they came, from EVENT_OBJECT_NAMECHANGE to the live region's

void CALLBACK Hooked(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                     DWORD) {
    events.push_back({event, window, object, child});
}

std::wstring Wide(std::string_view utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// What the table names a component, and the heading it describes a result by.
std::wstring TableName(talvane::TComponentId id) {
    return Wide(talvane::Component(id).AccessibleName);
}
std::wstring TableHeading(talvane::TComponentId id) {
    return Wide(talvane::Component(id).AccessibleDescription);
}

std::wstring Take(BSTR text) {
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

std::wstring NameOf(const TItem& item) {
    BSTR name = nullptr;
    item.Object->get_accName(item.Child, &name);
    return Take(name);
}

std::vector<TItem> Read(IAccessible* client) {
    LONG count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    AccessibleChildren(client, 0, count, children.data(), &got);
    std::vector<TItem> items;
    for (LONG i = 0; i < got; ++i) {
        TItem item;
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_DISPATCH) {
            child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                           reinterpret_cast<void**>(&item.Object));
            child.pdispVal->Release();
            item.Child.vt = VT_I4;
            item.Child.lVal = CHILDID_SELF;
        } else {
            client->AddRef();
            item.Object = client;
            item.Child = child;
        }
        if (!item.Object) continue;
        item.Name = NameOf(item);
        BSTR description = nullptr;
        item.Object->get_accDescription(item.Child, &description);
        item.Description = Take(description);
        VARIANT role{};
        item.Object->get_accRole(item.Child, &role);
        item.Role = role.vt == VT_I4 ? role.lVal : 0;
        VARIANT state{};
        item.Object->get_accState(item.Child, &state);
        item.Shown = state.vt != VT_I4 || !(state.lVal & STATE_SYSTEM_INVISIBLE);
        items.push_back(item);
    }
    return items;
}

void Print(const char* what, const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::printf("%s%s\n", what, utf8.c_str());
}

const TItem* Find(const std::vector<TItem>& items, LONG role, const std::wstring& name) {
    for (const TItem& item : items)
        if (item.Role == role && item.Name == name) return &item;
    return nullptr;
}

void Pump(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(20);
    }
}

// A result, by the heading its description starts with (the date of death's
// goes on with its explanation).
const TItem* Result(const std::vector<TItem>& items, const std::wstring& heading) {
    for (const TItem& item : items)
        if (item.Description.substr(0, item.Description.find(L'\n')) == heading) return &item;
    return nullptr;
}

// The announcements among the events, in order: the name of each one's object.
std::vector<std::wstring> Announcements(const std::vector<TEvent>& from) {
    std::vector<std::wstring> said;
    for (const TEvent& e : from) {
        if (e.Event != kLiveRegionChanged) continue;
        IAccessible* object = nullptr;
        VARIANT child{};
        if (FAILED(AccessibleObjectFromEvent(e.Window, static_cast<DWORD>(e.Object),
                                             static_cast<DWORD>(e.Child), &object, &child)))
            continue;
        BSTR name = nullptr;
        object->get_accName(child, &name);
        said.push_back(Take(name));
        object->Release();
    }
    return said;
}

// Until an announcement has come (or 10 s).
void WaitForAnnouncement() {
    for (int i = 0; i < 200; ++i) {
        if (std::any_of(events.begin(), events.end(),
                        [](const TEvent& e) { return e.Event == kLiveRegionChanged; }))
            return;
        Pump(50);
    }
}

int Fail(const char* why) {
    std::printf("FAIL: %s\n", why);
    return 1;
}

// The visible window of class TForm1 that the process made.
HWND WindowOf(DWORD process) {
    struct TSearch {
        DWORD Process;
        HWND Found;
    } search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<TSearch*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[16] = L"";
            GetClassNameW(window, name, 16);
            if (owner != s->Process || std::wcscmp(name, L"TForm1") != 0 ||
                !IsWindowVisible(window))
                return TRUE;
            s->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The program started, and ended with the reader.
struct TProgram {
    PROCESS_INFORMATION Info{};
    ~TProgram() {
        if (Info.hProcess) TerminateProcess(Info.hProcess, 0);
    }
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return Fail("usage: screen_reader.exe TALVANE.EXE");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    TProgram program;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &program.Info))
        return Fail("Talvane.exe does not start");
    const DWORD process = program.Info.dwProcessId;
    HWND window = nullptr;
    for (int i = 0; i < 300 && !window; ++i) {
        window = WindowOf(process);
        if (!window) Sleep(100);
    }
    if (!window) return Fail("no window of class TForm1 within 30 s");
    SetWinEventHook(EVENT_OBJECT_NAMECHANGE, kLiveRegionChanged, nullptr, Hooked, process, 0,
                    WINEVENT_OUTOFCONTEXT);

    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))) ||
        !client)
        return Fail("the window answers no IAccessible");
    std::vector<TItem> items = Read(client);
    std::printf("%zu objects read, as a reader walks them (those it is not shown left out):\n",
                items.size());
    for (const TItem& item : items) {
        if (!item.Shown) continue;
        wchar_t role[64] = L"";
        GetRoleTextW(static_cast<DWORD>(item.Role), role, 64);
        Print("  ", std::wstring(role) + L" «" + item.Name + L"» " + item.Description);
    }
    // No link without a name before the first calculation, and the notice
    // read once, whole.
    for (const TItem& item : items)
        if (item.Shown && item.Role == ROLE_SYSTEM_LINK && item.Name.empty())
            return Fail("an unnamed link before the first calculation");
    using enum talvane::TComponentId;
    const std::wstring notice =
        Wide(talvane::ReadText(Label10, talvane::Component(Label10).Caption));
    const std::wstring lastLine = Wide(talvane::Component(Label14).Caption);
    std::vector<const TItem*> notices; // what reads the notice's last words
    for (const TItem& item : items)
        if (item.Shown && item.Name.find(lastLine) != std::wstring::npos) notices.push_back(&item);
    if (notices.size() != 1 || notices[0]->Name != notice)
        return Fail("the notice is not read once, as one paragraph");

    const TItem* height = Find(items, ROLE_SYSTEM_TEXT, TableName(txtHeight));
    const TItem* weight = Find(items, ROLE_SYSTEM_TEXT, TableName(txtWeight));
    const TItem* calculate = Find(items, ROLE_SYSTEM_PUSHBUTTON, TableName(imgBtnCalc));
    if (!height || !weight || !calculate)
        return Fail("no height or weight entry, or no calculate button");
    const TItem* year = Find(items, ROLE_SYSTEM_COMBOBOX, TableName(cmbYear));
    if (!year) return Fail("no year list");
    // Down in the year list, as its control takes the key: the next year
    // is its value, and the value's change is reported.
    HWND yearList = nullptr;
    WindowFromAccessibleObject(year->Object, &yearList);
    PostMessageW(yearList, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(yearList, WM_KEYUP, VK_DOWN, 1 | (3u << 30));
    bool valueChanged = false;
    for (int i = 0; i < 100 && !valueChanged; ++i) {
        Pump(50);
        for (const TEvent& e : events)
            valueChanged |= e.Event == EVENT_OBJECT_VALUECHANGE && e.Window == yearList;
    }
    BSTR picked = nullptr;
    year->Object->get_accValue(year->Child, &picked);
    const std::wstring pickedYear = Take(picked);
    Print("the year after Down: ", pickedYear);
    if (pickedYear != L"2016") return Fail("the year list's value is not 2016 after Down");
    if (!valueChanged) return Fail("the year list's pick raised no value change");
    events.clear();
    BSTR value = SysAllocString(L"175");
    height->Object->put_accValue(height->Child, value);
    SysFreeString(value);
    value = SysAllocString(L"70");
    weight->Object->put_accValue(weight->Child, value);
    SysFreeString(value);
    BSTR read = nullptr;
    height->Object->get_accValue(height->Child, &read);
    if (Take(read) != L"175") return Fail("the height entry's value is not 175 once set");
    if (FAILED(calculate->Object->accDoDefaultAction(calculate->Child)))
        return Fail("the calculate button has no default action");

    std::wstring bmi, dieDate, timeLeft;
    for (int i = 0; i < 100 && (bmi.empty() || dieDate.empty() || timeLeft.empty()); ++i) {
        Pump(100);
        items = Read(client);
        const TItem* results[] = {Result(items, TableHeading(lblBmiMsg)),
                                  Result(items, TableHeading(lblDieDate)),
                                  Result(items, TableHeading(lblTimeLeft))};
        if (!results[0] || !results[1] || !results[2]) return Fail("the results are not read");
        bmi = results[0]->Name;
        dieDate = results[1]->Name;
        timeLeft = results[2]->Name;
    }
    // The announcement follows the last result.
    WaitForAnnouncement();
    Print("BMI: ", bmi);
    Print("死亡时间: ", dieDate);
    Print("生命仅剩: ", timeLeft);
    if (bmi != L"您的BMI值:22.86,体质:正常范围")
        return Fail("the BMI message is not the one of 175 cm, 70 kg");
    if (!std::regex_match(dieDate, std::wregex(L"[0-9]{4}年[0-9]{2}月[0-9]{2}日 享年98岁")))
        return Fail("the date of death is not that of the defaults' 98 years");
    if (!std::regex_match(timeLeft, std::wregex(L"[0-9]+月,或者[0-9]+天")))
        return Fail("the time left is not in months and days");
    // The results' names changed in reading order.
    const LONG resultIds[] = {Result(items, TableHeading(lblBmiMsg))->Child.lVal,
                              Result(items, TableHeading(lblDieDate))->Child.lVal,
                              Result(items, TableHeading(lblTimeLeft))->Child.lVal};
    std::vector<LONG> renamed;
    for (const TEvent& e : events)
        if (e.Event == EVENT_OBJECT_NAMECHANGE && e.Window == window && e.Object == OBJID_CLIENT &&
            std::find(renamed.begin(), renamed.end(), e.Child) == renamed.end())
            renamed.push_back(e.Child);
    std::printf("results renamed, by child id: %s\n",
                [&] {
                    std::string ids;
                    for (const LONG id : renamed)
                        ids += std::to_string(id) + " ";
                    return ids;
                }()
                    .c_str());
    if (renamed != std::vector<LONG>(std::begin(resultIds), std::end(resultIds)))
        return Fail("the results' names did not change in reading order");
    // One announcement of them all, in reading order, without a move of the focus.
    const std::vector<std::wstring> announcements = Announcements(events);
    for (const std::wstring& said : announcements)
        Print("announced: ", said);
    if (announcements.size() != 1) return Fail("not one announcement of the calculation");
    if (announcements[0] !=
        bmi + L" " + dieDate + L" " + TableHeading(lblTimeLeft) + L" " + timeLeft)
        return Fail("the announcement is not the results in reading order");
    const TEvent told = *std::find_if(events.begin(), events.end(), [](const TEvent& e) {
        return e.Event == kLiveRegionChanged;
    });

    // The same calculation again: announced again. (As read since.)
    calculate = Find(items, ROLE_SYSTEM_PUSHBUTTON, TableName(imgBtnCalc));
    events.clear();
    if (!calculate || FAILED(calculate->Object->accDoDefaultAction(calculate->Child)))
        return Fail("the calculate button has no default action the second time");
    WaitForAnnouncement();
    const std::vector<std::wstring> again = Announcements(events);
    if (again != announcements) return Fail("the same calculation is not announced again");

    // 重置: the announcement's object keeps nothing of the old results.
    const TItem* reset = Find(items, ROLE_SYSTEM_PUSHBUTTON, TableName(imgBtnReset));
    if (!reset || FAILED(reset->Object->accDoDefaultAction(reset->Child)))
        return Fail("no reset button with a default action");
    for (int i = 0; i < 100; ++i) {
        const TItem* message = Result(Read(client), L"BMI");
        if (message && message->Name.empty()) break;
        Pump(100);
    }
    IAccessible* region = nullptr;
    VARIANT regionChild{};
    if (FAILED(AccessibleObjectFromEvent(told.Window, static_cast<DWORD>(told.Object),
                                         static_cast<DWORD>(told.Child), &region, &regionChild)))
        return Fail("the announcement's object is gone");
    BSTR left = nullptr;
    region->get_accName(regionChild, &left);
    region->Release();
    const std::wstring kept = Take(left);
    Print("announcement after 重置: ", kept);
    if (!kept.empty()) return Fail("after 重置 the announcement still names the old results");
    std::printf("ok: read, filled in, pressed and read back as a screen reader does\n");
    return 0;
}
