// A picture control: its picture drawn at natural size at the top-left
// corner, and the dotted focus rectangle inside its edge while it has the
// keyboard focus. An assistive technology's press is reported as Pressed;
// the mouse and keys reach the form through the window's forwarders.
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
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
