#include "qt/TEdit.h"

#include "form/Entries.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>
#include <algorithm>
#include <optional>

namespace {

// The view borrows the string's own buffer, so the QString must outlive it; a caller that keeps
// the text copies it into a std::u16string.
std::u16string_view Units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString Qt16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The keys the model takes while it holds the text, by the program's names.
std::optional<talvane::TEditKey> EditKeyOf(const QKeyEvent& event) {
    using enum talvane::TEditKey;
    if (event.matches(QKeySequence::SelectAll)) return SelectAll;
    if (event.matches(QKeySequence::Undo)) return Undo;
    if (event.matches(QKeySequence::Redo)) return Redo;
    switch (event.key()) {
    case Qt::Key_Left: return Left;
    case Qt::Key_Right: return Right;
    case Qt::Key_Home: return Home;
    case Qt::Key_End: return End;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Delete: return Delete;
    default: return std::nullopt;
    }
}

} // namespace

// Every change of the text passes here before the entry lays it out.
class TEdit::TValidator final : public QValidator {
public:
    explicit TValidator(QObject* parent) : QValidator(parent) {}

    // Typed text holds no line break, so one comes from what was just
    // inserted, which ends at the cursor: of it, the entry keeps what a
    // paste keeps, and the rest up to the cursor goes.
    State validate(QString& input, int& pos) const override {
        // Pasting "x", a break and "y" at offset 2 of "abcd" gives pos 5 and a break at 3: two
        // units go from there, leaving "abxcd" with the cursor at 3.
        const auto lineBreak = static_cast<qsizetype>(talvane::PastedLength(Units(input)));
        if (lineBreak < input.size()) {
            // At least the break itself goes, even with the cursor at or before it.
            const qsizetype end = std::max<qsizetype>(pos, lineBreak + 1);
            input.remove(lineBreak, end - lineBreak);
            pos = static_cast<int>(lineBreak);
        }
        // Acceptable lets the corrected input stand; Invalid would make the line edit take the
        // change back.
        return Acceptable;
    }
};

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TValidator(this));
}

QString TEdit::WholeText() const {
    return entry_.Modelled() ? Qt16(entry_.Model().Text()) : text();
}

void TEdit::SetWholeText(const QString& text) {
    entry_.SetText(std::u16string(Units(text)));
}

std::pair<int, int> TEdit::Selection() const {
    const talvane::TSelection selection = entry_.Selection();
    return {static_cast<int>(selection.Start()), static_cast<int>(selection.End())};
}

void TEdit::Select(int start, int end) {
    entry_.Select({static_cast<std::size_t>(start), static_cast<std::size_t>(end)});
}

void TEdit::Replace(int start, int end, const QString& inserted) {
    entry_.Replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end), Units(inserted));
}

// The keys of a text the model edits; false for those it leaves to the line edit.
bool TEdit::ModelKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        entry_.Copy();
    } else if (event->matches(QKeySequence::Cut)) {
        entry_.Cut();
    } else if (const std::optional<talvane::TEditKey> key = EditKeyOf(*event)) {
        entry_.Key(*key, event->modifiers() & Qt::ShiftModifier,
                   event->modifiers() & Qt::ControlModifier);
    } else {
        const QString typed = event->text();
        if (typed.isEmpty() || !typed.front().isPrint() ||
            (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        entry_.Type(Units(typed));
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        entry_.Paste(Units(QGuiApplication::clipboard()->text()));
        return;
    }
    if (entry_.Modelled() && ModelKey(event)) return;
    QLineEdit::keyPressEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (entry_.Modelled()) entry_.TakeSelection();
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (entry_.Modelled() && (event->buttons() & Qt::LeftButton)) entry_.TakeSelection();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        InsertAt(event->position().toPoint(),
                 QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (entry_.Modelled()) entry_.TakeSelection();
}

// A short drop into a short text is the line edit's own (a drag within it
// moves the text); the model takes the rest.
void TEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (event->mimeData()->hasText() && !isReadOnly() && entry_.TakesDrop(Units(dropped))) {
        InsertAt(event->position().toPoint(), dropped);
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TEdit::InsertAt(QPoint point, const QString& text) {
    deselect();
    setCursorPosition(cursorPositionAt(point));
    if (entry_.Modelled()) entry_.TakeSelection();
    const int at = CursorPosition();
    Replace(at, at, text);
}

// The menu's commands go where the keys go.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto reroute = [this, menu](const char* name, QKeySequence::StandardKey key) {
        if (auto* action = menu->findChild<QAction*>(QString::fromLatin1(name))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, key] {
                const QKeySequence sequence(key);
                QKeyEvent keyEvent(QEvent::KeyPress, sequence[0].key(),
                                   sequence[0].keyboardModifiers());
                keyPressEvent(&keyEvent);
            });
        }
    };
    reroute("edit-paste", QKeySequence::Paste);
    if (entry_.Modelled()) {
        reroute("edit-copy", QKeySequence::Copy);
        reroute("edit-cut", QKeySequence::Cut);
        reroute("edit-undo", QKeySequence::Undo);
        reroute("edit-redo", QKeySequence::Redo);
        reroute("select-all", QKeySequence::SelectAll);
    }
    menu->popup(event->globalPos());
}

// --- The line edit's own calls, for the model --------------------------------------------

std::u16string TEdit::ControlText() const {
    return std::u16string(Units(text()));
}

talvane::TSelection TEdit::ControlSelection() const {
    const auto at = [](int offset) { return static_cast<std::size_t>(offset); };
    if (!hasSelectedText()) return {at(cursorPosition()), at(cursorPosition())};
    // The line edit's selection runs from its anchor to its cursor.
    const int start = selectionStart(), end = selectionEnd();
    if (cursorPosition() == start) return {at(end), at(start)};
    return {at(start), at(end)};
}

void TEdit::SelectInControl(talvane::TSelection selection) {
    const int anchor = static_cast<int>(selection.Anchor);
    const int caret = static_cast<int>(selection.Caret);
    setSelection(anchor, caret - anchor);
    if (anchor == caret) setCursorPosition(caret);
}

void TEdit::ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) {
    SelectInControl({start, end});
    insert(Qt16(text));
}

// No undo of its own: the model's steps are undone.
void TEdit::ShowInControl(std::u16string_view text, talvane::TSelection selection) {
    setText(Qt16(text));
    SelectInControl(selection);
}

void TEdit::SetClipboard(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(Qt16(text));
}
