// A single-line entry that takes any text and stays responsive. Of a paste
// or a drop, it keeps what the program's rule keeps (form/Entries.h: up to
// the first line break).
// The toolkit lays out its whole text at every change and every repaint:
// seconds for a pasted mebibyte. So while the text, or a step that brings
// one back, is longer than kLongText, the program's model
// (form/LongText.h) holds and edits it and the line edit shows only the
// part around the cursor; its keys, copy, cut, paste and undo then do what
// they do in the other front ends.
// text(), setText() and selectAll() are the whole text's: they hide the
// line edit's own, which hold the part shown.
#pragma once

#include "form/Entries.h"
#include "form/LongText.h"

#include <QClipboard>
#include <QLineEdit>

class TEdit final : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kLongText = talvane::kLongEntry;

    explicit TEdit(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    void selectAll();
    // The whole text's cursor and selection.
    int CursorPosition() const;
    std::pair<int, int> Selection() const; // [start, end); empty at the cursor
    void Select(int start, int end);

    bool ShowsPart() const { return modelled_ && QLineEdit::text().size() != text().size(); }
    QRect CursorRect() const { return cursorRect(); }
    // The whole text's offset at a point of the entry.
    int OffsetAt(QPoint point) { return static_cast<int>(shownFrom_) + cursorPositionAt(point); }

    // Replaces [start, end) with text as a paste there would (an assistive
    // technology's edit): line breaks cut, a long text to the model.
    void Replace(int start, int end, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class TValidator;
    bool ModelKey(QKeyEvent* event);
    void TakeSelection();
    void Show();

    talvane::TLongText model_; // the text while model_.Active()
    bool modelled_ = false;
    std::size_t shownFrom_ = 0;
};
