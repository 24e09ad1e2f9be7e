/*
 * Runs a single-line entry in one of two modes, told apart by modelled_. In the short mode the
 * line edit holds the text and its undo; in the long one model_ holds them and the line edit
 * displays the part that starts at shownFrom_. Keys and edits change the model first and Show
 * copies its part, selection and mode out, while the mouse moves the line edit's cursor first and
 * TakeSelection copies that in. Replace and setText can take a short text into the model, and Show
 * hands it back.
 */
#include "qt/TEdit.h"

#include "form/Entries.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>
#include <algorithm>

namespace {

// The view borrows the string's own buffer, so the QString must outlive it; a caller that keeps
// the text copies it into a std::u16string.
std::u16string_view Units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString Qt16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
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

QString TEdit::text() const {
    return modelled_ ? Qt16(model_.Text()) : QLineEdit::text();
}

void TEdit::setText(const QString& text) {
    // A short text goes through the model too: Show then asks it whether it stays in charge.
    model_.Set(std::u16string(Units(text)));
    Show();
}

void TEdit::selectAll() {
    if (!modelled_) {
        QLineEdit::selectAll();
        return;
    }
    model_.SelectAll();
    Show();
}

int TEdit::CursorPosition() const {
    return modelled_ ? static_cast<int>(model_.Caret()) : cursorPosition();
}

std::pair<int, int> TEdit::Selection() const {
    if (modelled_) return {static_cast<int>(model_.Start()), static_cast<int>(model_.End())};
    // selectionStart() is -1 without a selection, so the cursor stands for both ends.
    if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
    return {selectionStart(), selectionEnd()};
}

void TEdit::Select(int start, int end) {
    if (!modelled_) {
        setSelection(start, end - start);
        return;
    }
    model_.Select(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    Show();
}

// The line edit's own edit, with its undo, unless the text is or would be long.
void TEdit::Replace(int start, int end, const QString& inserted) {
    const QString kept =
        inserted.left(static_cast<qsizetype>(talvane::PastedLength(Units(inserted))));
    if (!modelled_) {
        // The length after the edit: ten units with [2, 5) replaced by four make 11. A result of
        // exactly kLongText still stays with the line edit.
        const qsizetype length = QLineEdit::text().size() - (end - start) + kept.size();
        if (length <= kLongText) {
            // insert() replaces the selection, so the range is selected first.
            setSelection(start, end - start);
            if (start == end) setCursorPosition(start);
            insert(kept);
            return;
        }
        // The model is not told of edits made in the short mode, so it is refilled before its
        // offsets are used.
        model_.Set(std::u16string(Units(QLineEdit::text())));
    }
    model_.Select(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    model_.Replace(Units(kept));
    Show();
}

// The keys of a text the model edits.
bool TEdit::ModelKey(QKeyEvent* event) {
    using talvane::TEditKey;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->matches(QKeySequence::SelectAll)) {
        model_.SelectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        if (model_.Start() != model_.End()) clipboard->setText(Qt16(model_.Selected()));
        return true;
    } else if (isReadOnly()) {
        return false;
    } else if (event->matches(QKeySequence::Cut)) {
        if (model_.Start() != model_.End()) clipboard->setText(Qt16(model_.Cut()));
    } else if (event->matches(QKeySequence::Paste)) {
        model_.Paste(Units(clipboard->text()));
    } else if (event->matches(QKeySequence::Undo)) {
        model_.Undo();
    } else if (event->matches(QKeySequence::Redo)) {
        model_.Redo();
    } else {
        switch (event->key()) {
        case Qt::Key_Left: model_.Key(TEditKey::Left, shift, control); break;
        case Qt::Key_Right: model_.Key(TEditKey::Right, shift, control); break;
        case Qt::Key_Home: model_.Key(TEditKey::Home, shift, control); break;
        case Qt::Key_End: model_.Key(TEditKey::End, shift, control); break;
        case Qt::Key_Backspace: model_.Key(TEditKey::Backspace, false, control); break;
        case Qt::Key_Delete: model_.Key(TEditKey::Delete, false, control); break;
        default: {
            const QString typed = event->text();
            // Keys without printable text, and Ctrl or Alt combinations not matched above, are
            // left to the line edit.
            if (typed.isEmpty() || !typed.front().isPrint() ||
                (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            for (const QChar c : typed)
                model_.Type(c.unicode());
        }
        }
    }
    Show();
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (modelled_ && ModelKey(event)) return;
    // A paste is caught in the short mode too, as it may make the text long; Replace decides by
    // the resulting length.
    if (!modelled_ && event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const auto [start, end] = Selection();
        Replace(start, end, QGuiApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    // The line edit places its cursor first; only then is there a selection to take over.
    QLineEdit::mousePressEvent(event);
    if (modelled_) TakeSelection();
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (modelled_ && (event->buttons() & Qt::LeftButton)) TakeSelection();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        // Without a selection, the text is inserted at the point and replaces nothing.
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        // Must precede CursorPosition(), which in the long mode reads the model's caret.
        if (modelled_) TakeSelection();
        const int at = CursorPosition();
        Replace(at, at, QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (modelled_) TakeSelection();
}

// A short drop into a short text is the line edit's own (a drag within it
// moves the text); the model takes the rest.
void TEdit::dropEvent(QDropEvent* event) {
    // Counts the dropped text before a line break cuts it, so Replace may still find the result
    // short and use the line edit.
    const bool longer = QLineEdit::text().size() + event->mimeData()->text().size() > kLongText;
    if (event->mimeData()->hasText() && !isReadOnly() && (modelled_ || longer)) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        if (modelled_) TakeSelection();
        const int at = CursorPosition();
        Replace(at, at, event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

// The menu's commands go where the keys go.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto reroute = [this, menu](const char* name, QKeySequence::StandardKey key) {
        if (auto* action = menu->findChild<QAction*>(QString::fromLatin1(name))) {
            // The line edit's own slot would otherwise run as well and carry out the command a
            // second time.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, key] {
                const QKeySequence sequence(key);
                // The command is replayed as its shortcut's first chord, which the matches() tests
                // recognise, so menu and keyboard share one path.
                QKeyEvent keyEvent(QEvent::KeyPress, sequence[0].key(),
                                   sequence[0].keyboardModifiers());
                keyPressEvent(&keyEvent);
            });
        }
    };
    // Paste is rerouted in both modes because it can make a short text long; the other commands
    // need it only while the model holds the text.
    reroute("edit-paste", QKeySequence::Paste);
    if (modelled_) {
        reroute("edit-copy", QKeySequence::Copy);
        reroute("edit-cut", QKeySequence::Cut);
        reroute("edit-undo", QKeySequence::Undo);
        reroute("edit-redo", QKeySequence::Redo);
        reroute("select-all", QKeySequence::SelectAll);
    }
    menu->popup(event->globalPos());
}

void TEdit::TakeSelection() {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    // The line edit's selection runs from its anchor to its cursor.
    const bool backwards = hasSelectedText() && cursorPosition() == start;
    // Offsets are within the shown part, and the anchor goes before the caret: 3 to 7 with the
    // cursor at 3 is passed as 7, 3.
    model_.SelectInPart(shownFrom_, static_cast<std::size_t>(backwards ? end : start),
                        static_cast<std::size_t>(backwards ? start : end));
}

// The model's text, or its part, into the line edit; its own again once
// nothing long is left to edit or undo.
void TEdit::Show() {
    modelled_ = model_.Active();
    const talvane::TLongText::TPart part = model_.Part();
    // Later clicks need it to turn an offset in the part into one in the whole text.
    shownFrom_ = part.From;
    QLineEdit::setText(Qt16(part.Text)); // no undo of its own: the model's steps are undone
    // A caret before its anchor gives a negative length: anchor 7 and caret 3 select -4, which
    // leaves the cursor at 3.
    setSelection(static_cast<int>(part.Anchor),
                 static_cast<int>(part.Caret) - static_cast<int>(part.Anchor));
    if (part.Anchor == part.Caret) setCursorPosition(static_cast<int>(part.Caret));
}
