// A single-line entry that takes any text and stays responsive. Of a paste
// or a drop, it keeps what the program's rule keeps (form/Entries.h: up to
// the first line break).
// A text too long to lay out at each repaint (a pasted mebibyte) is held in
// full but drawn only around the cursor; it can then be edited, replaced and
// selected, though not copied. Long texts are pasted, dropped and replaced
// as one step, not character by character, and cannot be undone.
#pragma once

#include "form/Entries.h"

#include <QClipboard>
#include <QLineEdit>

class TEdit final : public QLineEdit {
    Q_OBJECT

public:
    // Texts longer than this are drawn only around the cursor (form/Entries.h).
    static constexpr qsizetype kLongText = talvane::kLongEntry;

    explicit TEdit(QWidget* parent);

    bool ShowsPart() const { return echoMode() == QLineEdit::NoEcho; }
    QRect CursorRect() const { return cursorRect(); }

    // Replaces [start, end) with text as a paste there would (an assistive
    // technology's edit): line breaks cut, a long text in one step.
    void Replace(int start, int end, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class TValidator;
    void FitDisplay(qsizetype length);
    void PaintPart();
    // Replaces the selection (or inserts at the cursor) in one step; false
    // when neither the selection nor the insertion is long, so that the
    // toolkit's own editing, with its undo, does it.
    bool ReplaceLong(const QString& inserted);
    bool PasteLong(QClipboard::Mode mode);
};
