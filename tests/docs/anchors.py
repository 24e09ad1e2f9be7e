#!/usr/bin/python3
"""The README's "Where to change what" names files and symbols, not lines:
each row's files exist, and each symbol it names (a word, or Class::Member)
is defined in one of them: declared or defined in the code, not only named
in a comment or a string, so that a rename or a removal that leaves the
README, or a comment, behind fails here.

  anchors.py README.md

What counts as a definition, in C++ and JavaScript: a type, enum,
namespace, variable, constant, member, function or method declared or
defined under the name (a class also where its members are defined, as
Class::Member), an enumerator, a designated initializer's member
(.Name = …), a table's row that names itself (the name and, in the same
brackets, the name as a string: Label(Label1, "Label1", …)); in CMake a
set(), option(), function() or macro(). A keyword (static_assert) or a
platform's macro (EM_JS: a name in capitals) only needs to stand in the
code.
"""
import re
import sys
from pathlib import Path

SYMBOL = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)?")
MACRO = re.compile(r"[A-Z][A-Z0-9]*_[A-Z0-9_]+")

KEYWORDS = {
    # Not a type: what stands before an expression or a label.
    "return", "case", "goto", "throw", "new", "delete", "else", "do", "co_return", "co_await",
    "co_yield", "sizeof", "alignof", "typeof", "instanceof", "in", "of", "await", "yield",
    "void", "if", "while", "for", "switch", "catch", "default", "export", "import", "from",
    "static_assert", "decltype", "noexcept", "operator", "public", "private", "protected",
}
INTRODUCERS = {"class", "struct", "union", "enum", "namespace", "concept", "using", "typedef",
               "function", "let", "var", "define"}
# Types that may stand before a declared name, besides any other identifier.
TYPE_KEYWORDS = {"auto", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short",
                 "int", "long", "float", "double", "signed", "unsigned", "void", "const",
                 "constexpr", "consteval", "constinit", "inline", "static", "extern", "mutable",
                 "virtual", "explicit", "friend", "async", "get", "set"}
LANGUAGE_KEYWORDS = {"static_assert", "constexpr", "consteval", "noexcept", "co_await", "co_return"}
AFTER_PARAMETERS = {"const", "noexcept", "override", "final", "volatile", "&", "&&", "mutable"}

C_LIKE = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`)
  | (?P<preprocessor>^[ \t]*\#[ \t]*(?:include|pragma|if|ifdef|ifndef|elif|else|endif|error)\b[^\n]*)
  | (?P<ident>[A-Za-z_$][A-Za-z0-9_$]*)
  | (?P<number>\d[\w.']*)
  | (?P<punct>::|->|&&|\.\.\.|[^\s\w])
""", re.S | re.M | re.X)

CMAKE = re.compile(r"""
    (?P<comment>\#\[\[.*?\]\]|\#[^\n]*)
  | (?P<string>"(?:\\.|[^"\\])*")
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>[()])
  | (?P<other>[^\s()"\#A-Za-z_]+)
""", re.S | re.X)


def tokens(text, grammar):
    """The code's tokens as (kind, text); comments dropped, a string kept as one token."""
    out = []
    for m in grammar.finditer(text):
        kind = m.lastgroup
        if kind in ("comment", "preprocessor", "delim", None):
            continue
        if kind == "raw":
            kind = "string"
        value = m.group(kind)
        if kind == "string":
            value = value[1:-1]
        out.append((kind, value))
    return out


def closing(toks, i):
    """The index of the bracket that closes the one at i, or None."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    opening, depth = toks[i][1], 0
    for j in range(i, len(toks)):
        if toks[j] == ("punct", opening):
            depth += 1
        elif toks[j] == ("punct", pairs[opening]):
            depth -= 1
            if depth == 0:
                return j
    return None


def enum_bodies(toks):
    """The spans of the enums' brace-enclosed bodies."""
    spans = []
    for i, (kind, value) in enumerate(toks):
        if kind == "ident" and value == "enum":
            j = i + 1
            while j < len(toks) and toks[j] != ("punct", "{") and toks[j] != ("punct", ";"):
                j += 1
            if j < len(toks) and toks[j] == ("punct", "{"):
                end = closing(toks, j)
                if end:
                    spans.append((j, end))
    return spans


def names_its_row(toks, i):
    """Whether the identifier at i stands in brackets that also hold it as a string."""
    depth = 0
    for start in range(i - 1, -1, -1):
        value = toks[start][1] if toks[start][0] == "punct" else None
        if value in (")", "}"):
            depth += 1
        elif value in ("(", "{"):
            if depth == 0:
                end = closing(toks, start)
                return end is not None and ("string", toks[i][1]) in toks[start:end]
            depth -= 1
    return False


def typeish(tok):
    kind, value = tok
    if kind == "ident":
        return value not in KEYWORDS
    return value in (">", "*", "&", "&&", "::")


def is_definition(toks, i, enums):
    """Whether the identifier at i is declared or defined there."""
    prev = toks[i - 1] if i > 0 else ("punct", ";")
    prev2 = toks[i - 2] if i > 1 else ("punct", ";")
    nxt = toks[i + 1] if i + 1 < len(toks) else ("punct", ";")
    if prev[0] == "ident" and prev[1] in INTRODUCERS:
        return True
    if any(start < i < end for start, end in enums) and prev[1] in ("{", ",") \
            and nxt[1] in (",", "=", "}"):
        return True
    if prev == ("punct", ".") and prev2[1] in ("{", ",") and nxt == ("punct", "="):
        return True
    if names_its_row(toks, i):
        return True
    if nxt[1] in ("=", "[", "{", ";", ",") and nxt[0] == "punct" and typeish(prev):
        return nxt[1] != "=" or toks[i + 2 if i + 2 < len(toks) else i][1] != "="
    if nxt == ("punct", "("):
        end = closing(toks, i + 1)
        if end is None or prev[1] in (".", "->"):
            return False
        k = end + 1
        while k < len(toks) and toks[k][1] in AFTER_PARAMETERS:
            k += 1
        after = toks[k][1] if k < len(toks) else ";"
        if after == "->":  # a trailing return type, then the body
            while k < len(toks) and toks[k][1] not in ("{", ";"):
                k += 1
            after = toks[k][1] if k < len(toks) else ";"
        if after == "{":
            return typeish(prev) or prev[1] in ("{", "}", ";", ",", "*") or prev[0] == "ident"
        return after in (";", "=", ":") and typeish(prev)
    return False


def defined_in_c_like(symbol, text):
    toks = tokens(text, C_LIKE)
    enums = enum_bodies(toks)
    owner, _, member = symbol.rpartition("::")
    if symbol in LANGUAGE_KEYWORDS or MACRO.fullmatch(symbol):
        return ("ident", symbol) in toks
    for i, tok in enumerate(toks):
        if tok != ("ident", member):
            continue
        qualified = i >= 2 and toks[i - 1] == ("punct", "::") and toks[i - 2][0] == "ident"
        if owner:
            if qualified and toks[i - 2][1] == owner and is_definition(toks, i, enums):
                return True
        elif not qualified and is_definition(toks, i, enums):
            return True
    # A class also where its members are defined.
    if not owner:
        for i in range(len(toks) - 2):
            if toks[i] == ("ident", symbol) and toks[i + 1] == ("punct", "::") \
                    and toks[i + 2][0] == "ident" and (i == 0 or toks[i - 1][1] != "::") \
                    and is_definition(toks, i + 2, enums):
                return True
    return False


def defined_in_cmake(symbol, text):
    toks = tokens(text, CMAKE)
    for i in range(len(toks) - 2):
        command, paren, name = toks[i], toks[i + 1], toks[i + 2]
        if command[0] == "ident" and command[1].lower() in ("set", "option", "function", "macro") \
                and paren == ("punct", "(") and name == ("ident", symbol):
            return True
    return False


def defined_in_other(symbol, text):
    """A file of no known language: the word on a line that is no comment."""
    pattern = re.compile(rf"(?<![\w$]){re.escape(symbol)}(?![\w$])")
    return any(pattern.search(line) for line in text.splitlines()
               if not line.lstrip().startswith("#"))


def defined(symbol, path):
    text = path.read_text(encoding="utf-8", errors="replace")
    name = path.name
    if name == "CMakeLists.txt" or name.endswith(".cmake"):
        return defined_in_cmake(symbol, text)
    if re.search(r"\.(cpp|cc|h|hpp|js|mjs|ts)(\.in)?$", name):
        return defined_in_c_like(symbol, text)
    return defined_in_other(symbol, text)


def rows(readme):
    text = readme.read_text(encoding="utf-8")
    section = re.search(r"^## Where to change what\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not section:
        return []
    lines = [line for line in section.group(1).splitlines() if line.startswith("| ")]
    return [line for line in lines[1:] if not line.startswith("|---")]


def check(readme):
    """The failures, one line each, and how many symbols were checked."""
    root = readme.resolve().parent
    table = rows(readme)
    if not table:
        return [f'no table under "Where to change what" in {readme}'], 0
    failures, checked = [], 0
    for row in table:
        files, symbols = [], []
        for token in re.findall(r"`([^`]*)`", row):
            if token.startswith("./") or " " in token:
                continue  # a command
            if "/" in token or "." in token:
                path = root / token
                if not path.exists():
                    failures.append(f"{token} does not exist: {row[:80]}…")
                elif path.is_file():
                    files.append(path)
            elif SYMBOL.fullmatch(token):
                symbols.append(token)
        for symbol in symbols:
            checked += 1
            if not any(defined(symbol, path) for path in files):
                names = " ".join(str(p.relative_to(root)) for p in files)
                failures.append(f"{symbol} is defined in none of {names or 'no file'}: {row[:80]}…")
    return failures, checked


def main():
    failures, checked = check(Path(sys.argv[1]))
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    print(f"anchors: {checked} symbols, each defined in a file its row names")
    return 0


if __name__ == "__main__":
    sys.exit(main())
