// A file written whole or not at all: the bytes go to a new temporary file
// in the target's folder, which then takes the target's name in one rename
// over it. On any failure (a folder that cannot be written, a full disk,
// the target in use) the temporary file is removed and the target is as
// it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace talvane::win32 {

bool WriteWholeFile(const std::wstring& path, std::span<const std::uint8_t> bytes);

// The folder of a path: all before its last separator ("C:\" for "C:\a.png").
std::wstring FolderOf(const std::wstring& path);

} // namespace talvane::win32
