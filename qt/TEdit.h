// A single-line entry that takes any text and stays responsive. Of a paste
// or a drop, it keeps what the program's rule keeps (form/Entries.h: up to
// the first line break).
// The toolkit lays out its whole text at every change and every repaint:
// seconds for a pasted mebibyte. So while the text, or a step that brings
// one back, is long, the program's model holds and edits it and the line
// edit shows only the part around the cursor (form/LongEntry.h); its keys,
// copy, cut, paste and undo then do what they do in the other front ends.
// The whole text is WholeText(): the line edit's own text() is the part it
// shows, so that one holding a QLineEdit* meets no hidden member.
#pragma once

#include "form/LongEntry.h"

#include <QLineEdit>
#include <utility>

class TEdit final : public QLineEdit, private talvane::TEntryControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    QString WholeText() const;
    void SetWholeText(const QString& text);
    void SelectWholeText() { entry_.SelectAll(); }
    // The whole text's cursor and selection.
    int CursorPosition() const { return static_cast<int>(entry_.Selection().Caret); }
    std::pair<int, int> Selection() const; // [start, end); empty at the cursor
    void Select(int start, int end);

    bool ShowsPart() const { return entry_.ShowsPart(); }
    QRect CursorRect() const { return cursorRect(); }
    // The whole text's offset at a point of the entry.
    int OffsetAt(QPoint point) {
        return static_cast<int>(entry_.ShownFrom()) + cursorPositionAt(point);
    }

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
    // A middle-button paste or a drop at a point of the entry.
    void InsertAt(QPoint point, const QString& text);

    std::u16string ControlText() const override;
    talvane::TSelection ControlSelection() const override;
    void SelectInControl(talvane::TSelection selection) override;
    void ReplaceInControl(std::size_t start, std::size_t end, std::u16string_view text) override;
    void ShowInControl(std::u16string_view text, talvane::TSelection selection) override;
    bool ReadOnly() const override { return isReadOnly(); }
    void SetClipboard(std::u16string_view text) override;

    talvane::TLongEntry entry_{*this};
};
