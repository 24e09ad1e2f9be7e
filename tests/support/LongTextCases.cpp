#include "tests/support/LongTextCases.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace talvane::test {

// The file's text, compiled in by the build (LongTextCasesText.cpp.in).
extern const char kLongTextCasesText[];

namespace {

using TKind = TLongTextStep::TKind;

// One line's reader: a failure names the line.
class TReader {
public:
    TReader(std::string_view line, int number) : line_(line), number_(number) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("long-text-cases.txt line " + std::to_string(number_) + ": " +
                                 what + " at «" + std::string(line_.substr(at_)) + "»");
    }
    bool AtEnd() {
        SkipBlanks();
        return at_ == line_.size();
    }
    char Peek() const { return at_ < line_.size() ? line_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    std::size_t Number() {
        SkipBlanks();
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("a number expected");
        std::size_t n = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek())))
            n = n * 10 + static_cast<std::size_t>(line_[at_++] - '0');
        return n;
    }
    std::string Word() {
        SkipBlanks();
        const std::size_t start = at_;
        while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')
            ++at_;
        if (at_ == start) Fail("a name expected");
        return std::string(line_.substr(start, at_ - start));
    }
    std::u16string Quoted();
    TTextPieces Text(const std::map<std::string, TTextPieces>& names);
    TLongTextStep Step();

    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t')
            ++at_;
    }

private:
    std::string_view line_;
    std::size_t at_ = 0;
    int number_;
};

void AppendCode(std::u16string& text, std::uint32_t code) {
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

std::u16string TReader::Quoted() {
    SkipBlanks();
    if (!Take('"')) Fail("a quoted text expected");
    std::u16string text;
    while (!Take('"')) {
        const char c = Peek();
        if (c == '\0') Fail("an unended quote");
        if (static_cast<unsigned char>(c) >= 0x80) Fail("ASCII expected (\\u{HEX} for the rest)");
        ++at_;
        if (c != '\\') {
            text += static_cast<char16_t>(c);
            continue;
        }
        const char escaped = Peek();
        ++at_;
        switch (escaped) {
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case '"':
        case '\\': text += static_cast<char16_t>(escaped); break;
        case 'u': {
            if (!Take('{')) Fail("\\u{HEX} expected");
            std::uint32_t code = 0;
            while (std::isxdigit(static_cast<unsigned char>(Peek()))) {
                const char digit = line_[at_++];
                code = code * 16 + static_cast<std::uint32_t>(std::isdigit(digit)
                                                                  ? digit - '0'
                                                                  : std::tolower(digit) - 'a' + 10);
            }
            if (!Take('}') || code > 0x10FFFF) Fail("\\u{HEX} expected");
            AppendCode(text, code);
            break;
        }
        default: Fail("an unknown escape");
        }
    }
    return text;
}

TTextPieces TReader::Text(const std::map<std::string, TTextPieces>& names) {
    TTextPieces pieces;
    while (!AtEnd()) {
        if (Peek() == '"') {
            pieces.push_back({Quoted()});
        } else if (std::isdigit(static_cast<unsigned char>(Peek()))) {
            const std::size_t count = Number();
            if (!Take('*')) Fail("N*\"text\" expected");
            pieces.push_back({Quoted(), count});
        } else {
            const std::string name = Word();
            if (name == "P") {
                pieces.push_back({{}, 1, true});
                continue;
            }
            const auto named = names.find(name);
            if (named == names.end()) Fail("no text named " + name);
            pieces.insert(pieces.end(), named->second.begin(), named->second.end());
        }
    }
    return pieces;
}

TLongTextStep TReader::Step() {
    SkipBlanks();
    TLongTextStep step;
    if (Peek() == '"') {
        step.Kind = TKind::Typed;
        step.Typed = Quoted();
        return step;
    }
    for (;;) {
        if (Take('^'))
            step.Control = true;
        else if (Take('+'))
            step.Shift = true;
        else
            break;
    }
    static const std::map<std::string, TEditKey, std::less<>> kKeys = {
        {"Left", TEditKey::Left},
        {"Right", TEditKey::Right},
        {"Home", TEditKey::Home},
        {"End", TEditKey::End},
        {"Backspace", TEditKey::Backspace},
        {"Delete", TEditKey::Delete},
        {"SelectAll", TEditKey::SelectAll},
        {"Undo", TEditKey::Undo},
        {"Redo", TEditKey::Redo}};
    const std::string name = Word();
    if (name == "Copy" || name == "Cut") {
        step.Kind = name == "Copy" ? TKind::Copy : TKind::Cut;
        return step;
    }
    const auto key = kKeys.find(name);
    if (key == kKeys.end()) Fail("no step named " + name);
    step.Key = key->second;
    return step;
}

// The line's fields, parted by | outside quotes.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && quoted)
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '|' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::vector<TLongTextCase> Read(std::string_view file) {
    std::vector<TLongTextCase> cases;
    std::map<std::string, TTextPieces> names;
    int number = 0;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find('\n'), file.size());
        const std::string_view line = Trimmed(file.substr(0, end));
        file.remove_prefix(std::min(end + 1, file.size()));
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() == 1) { // NAME = TEXT
            TReader reader(line, number);
            const std::string name = reader.Word();
            reader.SkipBlanks();
            if (!reader.Take('=')) reader.Fail("NAME = TEXT or a case of six fields expected");
            names[name] = reader.Text(names);
            continue;
        }
        if (fields.size() != 6) TReader(line, number).Fail("six fields expected");
        const auto field = [&](std::size_t i) { return TReader(Trimmed(fields[i]), number); };
        TLongTextCase c;
        c.Name = std::string(Trimmed(fields[0]));
        c.Pasted = field(1).Text(names);
        for (TReader steps = field(2); !steps.AtEnd();)
            c.Steps.push_back(steps.Step());
        c.After = field(3).Text(names);
        TReader selection = field(4);
        c.Anchor = selection.Number();
        c.Caret = selection.Number();
        if (!selection.AtEnd()) selection.Fail("anchor and caret expected");
        if (Trimmed(fields[5]) != "-") c.Clipboard = field(5).Text(names);
        cases.push_back(std::move(c));
    }
    return cases;
}

} // namespace

std::u16string TextOf(const TTextPieces& pieces, std::u16string_view pasted) {
    std::size_t size = 0;
    for (const TTextPiece& piece : pieces)
        size += piece.Pasted ? pasted.size() : piece.Text.size() * piece.Count;
    std::u16string text;
    text.reserve(size);
    for (const TTextPiece& piece : pieces) {
        if (piece.Pasted) {
            text += pasted;
            continue;
        }
        if (piece.Text.size() == 1) {
            text.append(piece.Count, piece.Text.front());
            continue;
        }
        for (std::size_t i = 0; i < piece.Count; ++i)
            text += piece.Text;
    }
    return text;
}

std::string TestName(const TLongTextCase& c) {
    std::string name;
    for (const char letter : c.Name) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

const std::vector<TLongTextCase>& LongTextCases() {
    static const std::vector<TLongTextCase> cases = Read(kLongTextCasesText);
    return cases;
}

} // namespace talvane::test
