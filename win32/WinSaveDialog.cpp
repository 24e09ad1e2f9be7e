#include "win32/WinSaveDialog.h"

#include "win32/WinCom.h"
#include "win32/WinLibraries.h"
#include "win32/WinOle.h"

#include <shlobj.h>
#include <shobjidl.h>

namespace talvane::win32 {
namespace {

using TKnownFolderPath = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
using TItemFromPath = HRESULT(WINAPI*)(PCWSTR, IBindCtx*, REFIID, void**);

std::wstring ExtensionOf(const std::wstring& fileName) {
    const std::size_t dot = fileName.find_last_of(L'.');
    return dot == std::wstring::npos ? std::wstring() : fileName.substr(dot + 1);
}

// A string the shell allocated, as a wide string; freed.
std::wstring Taken(PWSTR text) {
    if (!text) return {};
    std::wstring taken(text);
    Ole().CoTaskMemFree(text);
    return taken;
}

} // namespace

std::wstring PicturesFolder() {
    static const auto knownFolderPath =
        SystemFunction<TKnownFolderPath>(L"shell32.dll", "SHGetKnownFolderPath");
    if (!knownFolderPath || !Ole().Complete()) return {};
    PWSTR path = nullptr;
    if (FAILED(knownFolderPath(FOLDERID_Pictures, 0, nullptr, &path))) {
        Ole().CoTaskMemFree(path);
        return {};
    }
    return Taken(path);
}

TSaveChoice AskSavePath(HWND owner, const std::wstring& fileName) {
    const TOle& ole = Ole();
    if (!ole.Initialised()) return {};
    TComPtr<IFileSaveDialog> dialog;
    if (FAILED(ole.CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IFileSaveDialog, dialog.OutVoid())))
        return {};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_NOCHANGEDIR);
    dialog->SetFileName(fileName.c_str());
    if (const std::wstring extension = ExtensionOf(fileName); !extension.empty())
        dialog->SetDefaultExtension(extension.c_str());
    static const auto itemFromPath =
        SystemFunction<TItemFromPath>(L"shell32.dll", "SHCreateItemFromParsingName");
    TComPtr<IShellItem> pictures;
    const std::wstring folder = PicturesFolder();
    if (itemFromPath && !folder.empty() &&
        SUCCEEDED(itemFromPath(folder.c_str(), nullptr, IID_IShellItem, pictures.OutVoid())))
        dialog->SetFolder(pictures.Get());

    const HRESULT shown = dialog->Show(owner);
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return {TSaveChoice::TEnd::Cancelled};
    TComPtr<IShellItem> chosen;
    PWSTR path = nullptr;
    if (FAILED(shown) || FAILED(dialog->GetResult(chosen.Out())) ||
        FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return {};
    return {TSaveChoice::TEnd::Chosen, Taken(path)};
}

} // namespace talvane::win32
