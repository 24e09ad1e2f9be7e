#include "win32/WinSaveFile.h"

#include <algorithm>
#include <windows.h>

namespace talvane::win32 {
namespace {

bool WriteAll(const std::wstring& path, std::span<const std::uint8_t> bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = true;
    for (std::size_t at = 0; written && at < bytes.size();) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1 << 20));
        DWORD wrote = 0;
        written = WriteFile(file, bytes.data() + at, chunk, &wrote, nullptr) && wrote == chunk;
        at += wrote;
    }
    // On the disk before the rename: a crash leaves the old file or the new one.
    written = written && FlushFileBuffers(file);
    return CloseHandle(file) && written;
}

} // namespace

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos) return {};
    if (last == 2 && path[1] == L':') return path.substr(0, 3);
    return path.substr(0, last);
}

bool WriteWholeFile(const std::wstring& path, std::span<const std::uint8_t> bytes) {
    // Made empty by the system under a name of its own: the folder takes a new file.
    wchar_t temporary[MAX_PATH];
    if (!GetTempFileNameW(FolderOf(path).c_str(), L"tlv", 0, temporary)) return false;
    if (WriteAll(temporary, bytes) &&
        MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary);
    return false;
}

} // namespace talvane::win32
