#!/usr/bin/python3
"""The README check against small READMEs: a symbol counts where the code
defines it, not where a comment, a string or a use names it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import anchors  # noqa: E402

# (what, file, its text, symbol, whether the row passes)
CASES = [
    ("a constant", "a.h", "inline constexpr int kLimit = 3;", "kLimit", True),
    ("an array", "a.cpp", "constexpr TBand kBands[] = {{1}};", "kBands", True),
    ("a function", "a.cpp", "std::vector<int> Texts() {\n    return {};\n}", "Texts", True),
    ("a declaration", "a.h", "int CalcLifeYears(int score);", "CalcLifeYears", True),
    ("a member function", "a.cpp", "bool TForm1::KeyDown(TKey key) const {\n    return true;\n}",
     "TForm1::KeyDown", True),
    ("a class by its members", "a.cpp", "void TLong::Set(int v) {\n    v_ = v;\n}", "TLong", True),
    ("a class", "a.h", "class TThing final : public TBase {\n};", "TThing", True),
    ("an enum", "a.h", "enum class TSpoken { No, Yes };", "TSpoken", True),
    ("an enumerator", "a.h", "enum class TId {\n    imgMain, Label1,\n};", "Label1", True),
    ("a designated member", "a.cpp", "const TSpec kForm{\n    .FoldAt = 361,\n};", "FoldAt", True),
    ("a row by its own name", "a.cpp", "auto k = {Label(Label1, \"Label1\", {1, 2})};", "Label1",
     True),
    ("a keyword in the code", "a.cpp", "static_assert(1 == 1, \"one\");", "static_assert", True),
    ("a row of designated members", "a.cpp", 'constexpr T k[] = {{.Id = imgCard, .Name = "imgCard"}};',
     "imgCard", True),
    ("a platform's macro in the code", "a.cpp", "EM_JS(void, f, (), {});", "EM_JS", True),
    ("a platform's macro only in a comment", "a.cpp", "// EM_JS calls\nint x;", "EM_JS", False),
    ("a JavaScript method", "a.js", "class Page {\n  showBox(a, b) {\n    return a;\n  }\n}",
     "showBox", True),
    ("a JavaScript function", "a.js", "function hintOf(x) { return x; }", "hintOf", True),
    ("a CMake setting", "CMakeLists.txt", 'set(HomePageHost "h" CACHE STRING "the host")',
     "HomePageHost", True),
    ("only in a line comment", "a.cpp", "// kLimit is three\nint other = 3;", "kLimit", False),
    ("only in a block comment", "a.h", "/* TForm1::KeyDown decides */\nint x;", "TForm1::KeyDown",
     False),
    ("only in a string", "a.cpp", 'const char* name = "kLimit";', "kLimit", False),
    ("only used", "a.cpp", "int F() {\n    return kLimit + G(kLimit);\n}", "kLimit", False),
    ("a member only called", "a.cpp", "void F(TForm1& form) {\n    form.KeyDown(k);\n}",
     "TForm1::KeyDown", False),
    ("a row keyed by another name", "a.cpp", 'auto k = {Label(Label1, "Label2")};', "Label1",
     False),
    ("a JavaScript call", "a.js", "showBox(a, b);\nthis.showBox(a, b);", "showBox", False),
    ("a CMake setting only read", "CMakeLists.txt", "# set(HomePageHost x)\nmessage(${HomePageHost})",
     "HomePageHost", False),
]


def row_result(file_name, text, symbol):
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / file_name).write_text(text, encoding="utf-8")
        readme = Path(root) / "README.md"
        readme.write_text("## Where to change what\n\n| what | where |\n|---|---|\n"
                          f"| a thing | `{file_name}`: `{symbol}` |\n", encoding="utf-8")
        return anchors.check(readme)


class AnchorsTest(unittest.TestCase):
    def test_a_symbol_counts_where_the_code_defines_it(self):
        for what, file_name, text, symbol, passes in CASES:
            with self.subTest(what):
                failures, checked = row_result(file_name, text, symbol)
                self.assertEqual(checked, 1)
                self.assertEqual(not failures, passes, failures)

    def test_a_file_that_is_not_there_fails(self):
        with tempfile.TemporaryDirectory() as root:
            readme = Path(root) / "README.md"
            readme.write_text("## Where to change what\n\n| what | where |\n|---|---|\n"
                              "| a thing | `form/Gone.cpp`: `kGone` |\n", encoding="utf-8")
            failures, _ = anchors.check(readme)
            self.assertTrue(any("form/Gone.cpp does not exist" in f for f in failures), failures)


if __name__ == "__main__":
    unittest.main()
