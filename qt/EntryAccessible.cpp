#include "qt/EntryAccessible.h"

#include "form/TextUnits.h"
#include "qt/ComponentAccessible.h"
#include "qt/TEdit.h"

#include <algorithm>
#include <tuple>

namespace {

talvane::TTextUnit UnitOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary: return talvane::TTextUnit::Character;
    case QAccessible::WordBoundary: return talvane::TTextUnit::Word;
    default: return talvane::TTextUnit::Line; // a sentence, a paragraph, the line, no boundary
    }
}

class TEntryAccessible final : public TComponentAccessible,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit TEntryAccessible(const TReaderFacts& facts)
        : TComponentAccessible(facts, QAccessible::EditableText) {}

    // The cast is unchecked: the facts must belong to a TEdit, which Factory tests with
    // qobject_cast before it makes this interface.
    TEdit* Entry() const { return static_cast<TEdit*>(widget()); }

    // Qt reaches the text interfaces through this cast. Each base lies at its own address within
    // the object, so the pointer must be converted to the requested base before it becomes a void
    // pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return TComponentAccessible::interface_cast(type);
    }

    // Declared again because the text(int, int) below would otherwise hide it from callers that
    // use this class directly.
    QString text(QAccessible::Text t) const override { return TComponentAccessible::text(t); }
    QAccessible::State state() const override {
        QAccessible::State s = TComponentAccessible::state();
        s.editable = !Entry()->isReadOnly();
        s.readOnly = Entry()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // --- The text --------------------------------------------------------------------------

    QString text(int start, int end) const override {
        const QString all = Entry()->WholeText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start,
                         static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Entry()->WholeText().size()); }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // An entry has at most one selection, index 0; for anything else both ends stay 0.
        if (index != 0 || selectionCount() == 0) return;
        std::tie(*start, *end) = Entry()->Selection();
    }
    int selectionCount() const override {
        const auto [start, end] = Entry()->Selection();
        return start != end ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        // Selects an empty range at the cursor, which drops the selection without moving the
        // cursor.
        if (index == 0) setCursorPosition(cursorPosition());
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        const int size = characterCount();
        // Each end is clamped on its own and their order is kept: with 5 characters, (7, 2) is
        // passed on as (5, 2).
        Entry()->Select(std::clamp(start, 0, size), std::clamp(end, 0, size));
    }
    int cursorPosition() const override { return Entry()->CursorPosition(); }
    void setCursorPosition(int position) override {
        position = std::clamp(position, 0, characterCount());
        Entry()->Select(position, position);
    }

    // Where a character stands: measured from the cursor, which the entry
    // places; a text drawn only in part stands nowhere but at its cursor.
    QRect characterRect(int offset) const override {
        TEdit* entry = Entry();
        const QString all = entry->WholeText();
        if (offset < 0 || offset >= all.size()) return {};
        const QRect cursor = entry->CursorRect();
        const QFontMetrics metrics = entry->fontMetrics();
        if (entry->ShowsPart()) {
            if (offset != entry->CursorPosition()) return {};
            return QRect(entry->mapToGlobal(cursor.topLeft()),
                         QSize(metrics.averageCharWidth(), cursor.height()));
        }
        const int cursorAt = entry->CursorPosition();
        const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursorAt));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(all.mid(offset, 1)),
                          cursor.height());
        return QRect(entry->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Entry()->mapFromGlobal(point);
        if (!Entry()->rect().contains(local)) return -1;
        return Entry()->OffsetAt(local);
    }
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }
    // One run of the same (no) attributes over the whole text: Orca joins
    // the runs into what it reads, and empty runs made it read the text one
    // character short.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return Unit(offset, boundary, talvane::UnitBefore, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return Unit(offset, boundary, talvane::UnitAt, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return Unit(offset, boundary, talvane::UnitAfter, start, end);
    }

    // --- Editing, as if typed --------------------------------------------------------------

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come through here too, with an empty text or an empty range, so this
    // one read-only check and clamping serves all three. Unlike in text(), a negative end becomes
    // start, so nothing is removed.
    void replaceText(int start, int end, const QString& text) override {
        if (Entry()->isReadOnly()) return;
        const int size = characterCount();
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        Entry()->Replace(start, end, text);
    }

private:
    using TFinder = talvane::TTextSpan (*)(std::u16string_view, int, talvane::TTextUnit);

    QString Unit(int offset, QAccessible::TextBoundaryType boundary, TFinder find, int* start,
                 int* end) const {
        const QString all = Entry()->WholeText();
        const std::u16string_view text(reinterpret_cast<const char16_t*>(all.utf16()),
                                       static_cast<std::size_t>(all.size()));
        const talvane::TTextSpan span = find(text, offset, UnitOf(boundary));
        *start = span.Start;
        *end = span.End;
        return span.Start < 0 ? QString() : all.mid(span.Start, span.End - span.Start);
    }
};

} // namespace

// The caller takes over the new object; Factory hands it on to Qt, whose accessibility cache then
// owns it.
QAccessibleInterface* NewEntryAccessible(const TReaderFacts& facts) {
    return new TEntryAccessible(facts);
}
