// A picture control: its picture drawn at natural size at the top-left
// corner, nothing else painted. It reports the mouse as it comes (what a
// press or a click means is the form's to decide) and an assistive
// technology's press.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    // Takes a (shared) copy and marks the control for repainting.
    void SetPicture(const QImage& picture);

    // What assistive technology asks for: a left click inside.
    void Press() { emit Pressed(); }

signals:
    void MouseDown(Qt::MouseButton button);
    // The second press of a double click, in place of its MouseDown.
    void MouseDoubleClick(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button, bool inside);
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
