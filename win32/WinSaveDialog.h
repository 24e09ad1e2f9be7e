// The platform's save dialog, the common item dialog (IFileSaveDialog),
// modal to its owner: it suggests a file name in the user's Pictures
// folder, asks before it replaces a file, and answers a file system path.
// COM and the shell load at its first use.
#pragma once

#include <string>
#include <windows.h>

namespace talvane::win32 {

struct TSaveChoice {
    enum class TEnd { Chosen, Cancelled, Unavailable } End = TEnd::Unavailable;
    std::wstring Path{}; // the file chosen
};

// The dialog's extension is the suggested name's (".png"): the user may
// type a name without it.
TSaveChoice AskSavePath(HWND owner, const std::wstring& fileName);

// The user's Pictures folder (FOLDERID_Pictures); empty where the system has none.
std::wstring PicturesFolder();

} // namespace talvane::win32
