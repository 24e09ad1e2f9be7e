// The window at the device pixel ratio it runs under (CTest runs this at
// QT_SCALE_FACTOR 1 and 2): the pictures are drawn pixel for pixel from the
// drawing made for that ratio, never scaled up from the 1× one.
#include "jpeg/JpegDecoder.h"
#include "qt/Pictures.h"
#include "tests/support/QtWindowTest.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using namespace talvane;
using enum TComponentId;

QImage Decoded(const QString& file) {
    QFile input(QStringLiteral(TALVANE_ASSETS_DIR "/") + file);
    if (!input.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
    const QByteArray bytes = input.readAll();
    return ToImage(talvane::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())}));
}

class HighDpiTest : public TQtWindowTest {
    Q_OBJECT

public:
    HighDpiTest() : TQtWindowTest(TWindowPer::Class) {}

private:
    int scale_ = 1;

    // The region of the window's grab that shows picture rect of a component at at.
    void VerifyShownAsDrawn(QPoint at, const QRect& rect, TPicture picture) {
        const QImage window = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = Decoded(QString::fromStdString(PictureFile(picture, scale_)));
        const QRect device(rect.topLeft() * scale_, rect.size() * scale_);
        QImage shown = window.copy(QRect((at + rect.topLeft()) * scale_, device.size()));
        shown.setDevicePixelRatio(1); // compare device pixels
        QCOMPARE(shown, drawn.copy(device));
    }

private slots:
    void initTestCase() {
        TQtWindowTest::initTestCase();
        scale_ = qRound(form_->devicePixelRatioF());
        QVERIFY(scale_ == 1 || scale_ == 2);
    }

    void windowKeepsItsLogicalSize() {
        const QSize client(kForm.ClientWidth, kForm.ClientHeight);
        QCOMPARE(form_->size(), client);
        QCOMPARE(form_->grab().size(), client * scale_);
    }

    void picturesMatchTheRatio() {
        QCOMPARE(form_->Image(imgMain)->Picture().size(),
                 QSize(kBackgroundSize.Width, kBackgroundSize.Height) * scale_);
        QCOMPARE(form_->Image(imgMain)->Picture().devicePixelRatio(), qreal(scale_));
        QCOMPARE(form_->Picture(TPicture::CalcGold).size(),
                 QSize(kButtonPictureSize.Width, kButtonPictureSize.Height) * scale_);
        // The ribbon with the product name, and the whole released buttons.
        for (const TComponentId id : {imgMain, imgBtnCalc, imgBtnReset}) {
            const TComponent& c = Component(id);
            const QRect rect =
                id == imgMain ? QRect(90, 0, 182, 60)
                              : QRect(0, 0, kButtonPictureSize.Width, kButtonPictureSize.Height);
            VerifyShownAsDrawn({c.Bounds.Left, c.Bounds.Top}, rect, c.Picture);
        }
    }

    // The focus rectangle on a picture button is one logical pixel wide, so
    // as many device pixels as the ratio, inverted on each side of it.
    void theFocusShowsOnThePictureAtThisRatio() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        TImage* button = form_->Image(imgBtnCalc);
        const QImage before = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        button->setFocus();
        const QImage after = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        // A dotted line round the inside, four pixels in: half its pixels,
        // times the ratio's width.
        const int dots = (button->width() - 8 + button->height() - 8) * scale_;
        QVERIFY2(changed >= dots * scale_ * 8 / 10, qPrintable(QString::number(changed)));
        form_->hide();
    }
};

} // namespace

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
