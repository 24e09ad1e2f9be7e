// The version record that Explorer's properties and Task Manager show, read
// as they read it, against the project's texts that CMake gives.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// Holds the raw version block. VerQueryValueW returns pointers into data, so the record must
// outlive each value read from it.
struct Record {
    std::vector<unsigned char> data;

    static Record OfThisProgram() {
        wchar_t path[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        Record record;
        DWORD handle = 0;
        // The size is 0 when the program has no version resource; data then stays empty, which the
        // callers check for.
        record.data.resize(GetFileVersionInfoSizeW(path, &handle));
        if (!record.data.empty())
            GetFileVersionInfoW(path, 0, static_cast<DWORD>(record.data.size()),
                                record.data.data());
        return record;
    }

    // Looks up one string of the table named by block. A missing or empty value comes back as
    // "(none)", so the comparison fails with readable text and no null pointer is read.
    std::wstring String(const std::wstring& block, const wchar_t* name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring query = L"\\StringFileInfo\\" + block + L"\\" + name;
        if (data.empty() || !VerQueryValueW(data.data(), query.c_str(), &value, &length) || !length)
            return L"(none)";
        return static_cast<const wchar_t*>(value);
    }
};

// Turns each char into one wchar_t without decoding, so the text has to be ASCII.
std::wstring Wide(const char* text) {
    return {text, text + std::char_traits<char>::length(text)};
}

TEST(WinVersionTest, TheRecordIsChineseWithTheProjectsTexts) {
    Record record = Record::OfThisProgram();
    ASSERT_FALSE(record.data.empty());

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Four bytes are a single pair of WORDs, language then code page, so the record declares
    // exactly one translation.
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0804); // Chinese (PRC)
    EXPECT_EQ(translation[1], 936);

    ASSERT_TRUE(VerQueryValueW(record.data.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    const std::wstring version = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                                 std::to_wstring(LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, Wide(TALVANE_TEST_VERSION));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // The translation checked above as eight hex digits: language 0804, then code page 936, which
    // is 03A8.
    const std::wstring block = L"080403A8";
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"CompanyName", Wide(TALVANE_TEST_PUBLISHER)},
        {L"FileDescription", Wide(TALVANE_TEST_PRODUCT)},
        {L"FileVersion", Wide(TALVANE_TEST_VERSION)},
        {L"InternalName", Wide(TALVANE_TEST_PRODUCT)},
        {L"LegalCopyright", Wide(TALVANE_TEST_COPYRIGHT)},
        {L"OriginalFilename", Wide(TALVANE_TEST_PRODUCT) + L".exe"},
        {L"ProductName", Wide(TALVANE_TEST_PRODUCT)},
        {L"ProductVersion", Wide(TALVANE_TEST_VERSION)},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong string by name.
    for (const auto& [name, text] : expected)
        EXPECT_EQ(record.String(block, name), text)
            << "the record's " << std::string(name, name + wcslen(name));
}

} // namespace
