// A picture control: its picture drawn at natural size at the top-left
// corner, nothing else painted. An assistive technology's press is reported
// as Pressed; the mouse reaches the form through the window's forwarder.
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
