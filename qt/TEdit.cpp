#include "qt/TEdit.h"

#include "form/Entries.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>

// Every change of the text passes here before the entry lays it out.
class TEdit::TValidator final : public QValidator {
public:
    explicit TValidator(TEdit* edit) : QValidator(edit), edit_(edit) {}

    // Typed text holds no line break, so one comes from what was just
    // inserted, which ends at the cursor: of it, the entry keeps what a
    // paste keeps, and the rest up to the cursor goes.
    State validate(QString& input, int& pos) const override {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()),
                                       static_cast<std::size_t>(input.size()));
        const auto lineBreak = static_cast<qsizetype>(talvane::PastedLength(text));
        if (lineBreak < input.size()) {
            const qsizetype end = std::max<qsizetype>(pos, lineBreak + 1);
            input.remove(lineBreak, end - lineBreak);
            pos = static_cast<int>(lineBreak);
        }
        edit_->FitDisplay(input.size());
        return Acceptable;
    }

private:
    TEdit* edit_;
};

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TValidator(this));
}

// The toolkit records an undo step for each character inserted or removed:
// seconds and hundreds of mebibytes for a pasted mebibyte.
bool TEdit::ReplaceLong(const QString& inserted) {
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectionLength() : 0;
    if (inserted.size() <= kLongText && removed <= kLongText) return false;
    QString all = text();
    all.replace(start, removed, inserted);
    setText(all); // through the validator: line breaks cut, display fitted
    setCursorPosition(static_cast<int>(std::min(start + inserted.size(), text().size())));
    return true;
}

void TEdit::Replace(int start, int end, const QString& text) {
    setSelection(start, end - start);
    if (start == end) setCursorPosition(start);
    if (!ReplaceLong(text)) insert(text);
}

bool TEdit::PasteLong(QClipboard::Mode mode) {
    if (isReadOnly()) return false;
    return ReplaceLong(QGuiApplication::clipboard()->text(mode));
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && PasteLong(QClipboard::Clipboard)) return;
    // Typing, or erasing, over a long selection.
    const bool erase = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (hasSelectedText() && (erase || typed) && ReplaceLong(typed ? event->text() : QString()))
        return;
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        if (PasteLong(QClipboard::Selection)) return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasText() && event->mimeData()->text().size() > kLongText) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        ReplaceLong(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* pasteAction = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this] {
            if (!PasteLong(QClipboard::Clipboard)) paste();
        });
    }
    menu->popup(event->globalPos());
}

// The toolkit lays out and draws the whole text at every change and every
// blink of the cursor: for a long text it is given nothing to lay out, and
// the part around the cursor is drawn here.
void TEdit::FitDisplay(qsizetype length) {
    const EchoMode wanted = length > kLongText ? QLineEdit::NoEcho : QLineEdit::Normal;
    if (echoMode() != wanted) setEchoMode(wanted);
}

void TEdit::paintEvent(QPaintEvent* event) {
    if (ShowsPart())
        PaintPart();
    else
        QLineEdit::paintEvent(event);
}

void TEdit::PaintPart() {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    painter.setClipRect(area);

    // As much as fits before the cursor, and what follows it.
    const QFontMetrics metrics = fontMetrics();
    const QString all = text();
    const qsizetype cursor = cursorPosition();
    const qsizetype window =
        std::max(8, area.width() / std::max(1, metrics.averageCharWidth()) + 2);
    const qsizetype first = std::max<qsizetype>(0, cursor - window);
    const QString before = all.mid(first, cursor - first);
    const QString after = all.mid(cursor, window);
    const int beforeWidth = std::min(metrics.horizontalAdvance(before), area.width() - 1);
    const int cursorX = area.left() + beforeWidth;
    const QRect beforeRect(area.left(), area.top(), beforeWidth, area.height());
    const QRect afterRect(cursorX, area.top(), area.right() - cursorX + 1, area.height());

    const bool selected = hasSelectedText();
    if (selected) painter.fillRect(area, palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(beforeRect, flags | Qt::AlignRight, before);
    painter.drawText(afterRect, flags | Qt::AlignLeft, after);
    // A steady cursor: a blinking one would repaint for nothing.
    if (hasFocus() && !selected)
        painter.fillRect(cursorX, area.top(), 1, area.height(), palette().text());
}
