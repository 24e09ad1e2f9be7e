#include "Drawing.h"

#include "form/Components.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const QColor kFrame("#D9D9D9");
const QColor kShadow("#5A0A03");

QFont RequireFont(const QString& family, bool bold) {
    QFont font(family);
    font.setBold(bold);
    if (QFontInfo(font).family() != family) {
        std::fprintf(stderr, "draw_pictures: font \"%s\" is not installed\n", qPrintable(family));
        std::exit(1);
    }
    return font;
}

// Draws text with hinted glyphs, its ink centred in box: the largest size
// whose ink fits the box, then (spread) letter spacing that makes the ink
// span the box's whole width.
void DrawText(QPainter& p, const QString& text, QFont font, const QRectF& box, const QColor& color,
              bool spread) {
    for (int size = qCeil(box.height() * 2); size > 1; --size) {
        font.setPixelSize(size);
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        if (ink.height() <= box.height() && (spread || ink.width() <= box.width())) break;
    }
    if (spread && text.size() > 1) {
        const int inkWidth = QFontMetrics(font).tightBoundingRect(text).width();
        font.setLetterSpacing(QFont::AbsoluteSpacing, (box.width() - inkWidth) / (text.size() - 1));
    }
    const QRectF ink = QFontMetrics(font).tightBoundingRect(text);
    // Whole device pixels keep the hinted strokes sharp.
    const qreal pixel = 1 / p.transform().m11();
    const auto snap = [pixel](qreal v) { return qRound(v / pixel) * pixel; };
    const QPointF origin(snap(box.center().x() - ink.center().x()),
                         snap(box.center().y() - ink.center().y()));
    p.setFont(font);
    p.setPen(color);
    p.drawText(origin, text);
}

// A colour at full strength in the middle of a horizontal run, fading to
// nothing at both ends.
QLinearGradient FadingAtEnds(qreal left, qreal right, const QColor& color) {
    QLinearGradient gradient(left, 0, right, 0);
    QColor clear = color;
    clear.setAlpha(0);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, clear);
    return gradient;
}

QLinearGradient Vertical(qreal top, qreal bottom,
                         std::initializer_list<std::pair<qreal, QColor>> stops) {
    QLinearGradient gradient(0, top, 0, bottom);
    for (const auto& [at, color] : stops)
        gradient.setColorAt(at, color);
    return gradient;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A rectangle with square upper corners and rounded lower ones.
QPainterPath TabShape(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - radius);
    path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    path.closeSubpath();
    return path;
}

// A soft shadow on both sides of a line: layered strokes, darkest at the line.
void DrawShadow(QPainter& p, const QPainterPath& line, const QColor& color, int width) {
    QColor layer = color;
    layer.setAlphaF(0.45);
    p.setBrush(Qt::NoBrush);
    for (int w = width; w >= 1; --w) {
        p.setPen(QPen(layer, 2 * w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(line);
    }
}

void DrawFrameAndPanels(QPainter& p) {
    constexpr int width = talvane::kBackgroundSize.Width;
    constexpr qreal seam = talvane::kPanelSeam; // where the red panel begins
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 8, width, 492), 10, 10);
    p.fillPath(frame, kFrame);

    QPainterPath inside;
    inside.addRoundedRect(QRectF(5, 13, width - 10, 482), 5, 5);
    p.save();
    p.setClipPath(inside);

    p.fillRect(QRectF(seam, 13, width - 5 - seam, 482),
               Vertical(13, 495,
                        {{0, QColor(QRgb(talvane::kPanelRed.Rgb))},
                         {0.5, QColor("#A41101")},
                         {1, QColor("#7D0F02")}}));

    // The left panel lies over the red one and pushes a notch into it; its
    // shadow follows that edge.
    QPainterPath edge;
    edge.moveTo(seam, 13);
    edge.lineTo(seam, 232);
    edge.lineTo(seam + 18, 254.5);
    edge.lineTo(seam, 277);
    edge.lineTo(seam, 495);
    DrawShadow(p, edge, kShadow, 4);

    const QLinearGradient offWhite =
        Vertical(13, 495, {{0, QColor("#FEFEFE")}, {1, QColor("#E6E6DE")}});
    QPainterPath left;
    left.addRect(QRectF(5, 13, seam - 5, 482));
    left = left.united(Polygon({{seam, 232}, {seam + 18, 254.5}, {seam, 277}}));
    p.fillPath(left, offWhite);

    // Separator above the home-page link.
    p.fillRect(QRectF(30, 469, 301, 1), FadingAtEnds(30, 331, QColor("#B8B1A7")));
    p.fillRect(QRectF(30, 471, 301, 1), FadingAtEnds(30, 331, Qt::white));
    p.restore();
}

void DrawRibbon(QPainter& p) {
    const QColor red("#CA2C23");
    const QColor light("#CE3A32");
    const QColor fold("#7A120D");

    // The strip over the frame's top edge, folding behind it at both ends.
    p.fillRect(QRectF(81, 0, 201, 9), red);
    p.fillRect(QRectF(81, 0, 201, 2), light);
    p.fillPath(Polygon({{81, 9}, {90, 9}, {90, 14}}), fold);
    p.fillPath(Polygon({{282, 9}, {272, 9}, {272, 14}}), fold);
    p.fillRect(QRectF(81, 0, 3, 9), fold.lighter(130));
    p.fillRect(QRectF(279, 0, 3, 9), fold.lighter(130));

    // The tab, rounded at its lower corners.
    const QPainterPath tab = TabShape(QRectF(90, 0, 182, 60), 8);
    p.fillPath(tab, red);
    p.save();
    p.setClipPath(tab);
    p.fillRect(QRectF(90, 0, 182, 3), light);
    p.restore();

    const QPainterPath stitch = TabShape(QRectF(93.5, 3.5, 175, 53), 5);
    QPen dashes(Qt::white, 1);
    dashes.setDashPattern({3, 2});
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stitch);

    const QFont sans = RequireFont("DejaVu Sans", true);
    const QRectF nameBox(106, 17, 152, 26);
    DrawText(p, QStringLiteral("Talvane"), sans, nameBox.translated(1, 1), QColor("#8A1510"),
             false);
    DrawText(p, QStringLiteral("Talvane"), sans, nameBox, Qt::white, false);
}

// A white field shaded like a sunken entry, with dark red wedges at its
// lower ends as if a ribbon passed behind it.
void DrawResultBox(QPainter& p, qreal top) {
    const QRectF box(408, top, 249, 35);
    const QColor wedge("#7B030F");
    p.fillPath(Polygon({{409, top + 29}, {396, top + 34}, {409, top + 34}}), wedge);
    p.fillPath(Polygon({{656, top + 29}, {668, top + 34}, {656, top + 34}}), wedge);

    QPainterPath field;
    field.addRoundedRect(box, 3, 3);
    p.fillPath(
        field,
        Vertical(box.top(), box.bottom(),
                 {{0, QColor("#D7D3CA")}, {0.4, QColor("#F3F1EC")}, {1, QColor("#FDFDFD")}}));
    p.save();
    p.setClipPath(field);
    p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), QColor("#A39C91"));
    p.fillRect(QRectF(box.left(), box.top(), 1, box.height()), QColor("#BDB7AC"));
    p.restore();
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The heading drawn above a result is what a reader hears as its description.
QString Heading(talvane::TComponentId result) {
    return FromUtf8(talvane::Component(result).AccessibleDescription);
}

void DrawRightPanel(QPainter& p) {
    const QFont hei = RequireFont("WenQuanYi Micro Hei", true);
    const QColor gold("#F0C84A");
    DrawText(p, Heading(talvane::TComponentId::lblDieDate), hei, QRectF(408, 76, 138, 17), gold,
             true);
    DrawResultBox(p, 101);
    DrawText(p, Heading(talvane::TComponentId::lblTimeLeft), hei, QRectF(408, 199, 118, 17), gold,
             true);
    DrawResultBox(p, 224);

    p.fillRect(QRectF(380, 322, 311, 2), FadingAtEnds(380, 691, QColor("#5B1400")));
    p.fillRect(QRectF(380, 324, 311, 1), FadingAtEnds(380, 691, QColor("#F2A2A3")));
}

QImage Canvas(int width, int height, int scale, QImage::Format format) {
    QImage image(width * scale, height * scale, format);
    image.fill(format == QImage::Format_ARGB32_Premultiplied ? Qt::transparent : Qt::white);
    return image;
}

struct TButtonLook {
    QColor TopLine, BodyTop, BodyBottom, BottomLine, Border;
};

const TButtonLook kRedButton = {QColor("#E88E90"), QColor("#D64542"), QColor("#B92727"),
                                QColor("#C45252"), QColor("#8E1C1C")};
const TButtonLook kGoldButton = {QColor("#FCDA78"), QColor("#FCC512"), QColor("#D6A703"),
                                 QColor("#DDB438"), QColor("#A67F00")};

QImage DrawBackground(int scale) {
    const talvane::TSize size = talvane::PictureSize(talvane::TPicture::Background);
    QImage image = Canvas(size.Width, size.Height, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawFrameAndPanels(p);
    DrawRibbon(p);
    DrawRightPanel(p);
    return image;
}

// Every button state is as large as the table says; the look is drawn within it.
QImage DrawButton(talvane::TPicture picture, const talvane::TButtonState& state, int scale) {
    const TButtonLook& look = state.Pressed ? kGoldButton : kRedButton;
    const QString text = FromUtf8(talvane::Component(state.Button).AccessibleName);
    const talvane::TSize size = talvane::PictureSize(picture);
    const int w = size.Width, h = size.Height;
    // Its margin and corners are the panel beneath the button, at every
    // scale: the background where the button stands.
    const talvane::TRect place = talvane::Component(state.Button).Bounds;
    const talvane::TRect background = talvane::Component(talvane::TComponentId::imgMain).Bounds;
    QImage image =
        DrawBackground(scale).copy((place.Left - background.Left) * scale,
                                   (place.Top - background.Top) * scale, w * scale, h * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QPainterPath border;
    border.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
    p.fillPath(border, look.Border);
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 2, w - 4, h - 4), 3, 3);
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(2, 3, w - 4, h - 6),
               Vertical(3, h - 3, {{0, look.BodyTop}, {1, look.BodyBottom}}));
    p.fillRect(QRectF(2, 2, w - 4, 1), look.TopLine);
    p.fillRect(QRectF(2, h - 3, w - 4, 1), look.BottomLine);
    p.restore();

    const QFont hei = RequireFont("WenQuanYi Micro Hei", false);
    const QRectF textBox(20, 13, 42, 18);
    QColor shade = look.Border;
    shade.setAlpha(110);
    DrawText(p, text, hei, textBox.translated(0, 1), shade, true);
    DrawText(p, text, hei, textBox, Qt::white, true);
    return image;
}

} // namespace

QImage DrawPicture(talvane::TPicture picture, int scale) {
    const auto state = talvane::ButtonStateOf(picture);
    return state ? DrawButton(picture, *state, scale) : DrawBackground(scale);
}

namespace {

const QColor kIconRed(QRgb(talvane::kIconRed.Rgb));
const QColor kIconShadow(QRgb(talvane::kIconShadow.Rgb));

// A clear square of SIZE pixels for an icon.
QImage IconCanvas(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A pen width of WIDTH units as whole pixels, at least one, at SCALE pixels a unit.
qreal WholePixels(qreal width, qreal scale) {
    return std::max<qreal>(1, std::round(width * scale)) / scale;
}

// The icon at 16 pixels, pixel by pixel: at that size no drawing rounds
// well. r red, d its shadow, w white, . clear.
constexpr const char* kIcon16[] = {
    ".rrrrrrrrrrrrrr.", //
    "rrrrrwwwwwwrrrrr", // the cranium
    "rrrrwwwwwwwwrrrr", //
    "rrrwwrrwwrrwwrrr", // the eyes
    "rrrwwrrwwrrwwrrr", //
    "rrrrwwwrrwwwrrrr", // the nose
    "rrrrrwwwwwwrrrrr", // the jaw
    "rrrrrwrwwrwrrrrr", // its teeth
    "rrwrrrrrrrrrrwrr", // the bones' knobs
    "rwwwrrrrrrrrwwwr", //
    "rrrrwwwrrwwwrrrr", //
    "rrrrrrrwwrrrrrrr", // where they cross
    "rrrrwwwrrwwwrrrr", //
    "rwwwrrrrrrrrwwwr", //
    "drwrrrrrrrrrrwrd", //
    ".dddddddddddddd.", //
};

QImage PixelIcon(const char* const* rows, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            QColor colour = Qt::transparent;
            switch (rows[y][x]) {
            case 'r': colour = kIconRed; break;
            case 'd': colour = kIconShadow; break;
            case 'w': colour = Qt::white; break;
            default: break;
            }
            image.setPixelColor(x, y, colour);
        }
    return image;
}

// A rectangle of units whose edges fall on whole pixels, at SCALE pixels a unit.
QRectF OnPixels(const QRectF& r, qreal scale) {
    const auto snap = [scale](qreal v) { return std::round(v * scale) / scale; };
    return QRectF(QPointF(snap(r.left()), snap(r.top())),
                  QPointF(snap(r.right()), snap(r.bottom())));
}

// The icon for 20 to 32 pixels, on a grid of 16 units: the red square, the
// skull a white filled shape with its eyes and nose cut out in red, over
// two bones as thick white bars with round knobs. No outline and no teeth:
// at that size they blur into the red.
QImage DrawSmallIcon(int size) {
    QImage image = IconCanvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 16.0;
    p.scale(scale, scale);

    QPainterPath shadow;
    shadow.addRoundedRect(QRectF(0, 0.5, 16, 15.5), 3, 3);
    p.fillPath(shadow, kIconShadow);
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, 16, 15), 3, 3);
    p.fillPath(square, kIconRed);

    // The bones: crossed bars under the jaw, their ends knobbed.
    p.setPen(QPen(Qt::white, WholePixels(1.6, scale), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.4, 10.8), QPointF(12.6, 14.0));
    p.drawLine(QPointF(12.6, 10.8), QPointF(3.4, 14.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF end :
         {QPointF(2.8, 10.6), QPointF(13.2, 14.2), QPointF(13.2, 10.6), QPointF(2.8, 14.2)})
        p.drawEllipse(end, 1.2, 1.2);

    // The skull: cranium and jaw filled white, with a red rim that parts it from the bones.
    QPainterPath skull;
    skull.addEllipse(QPointF(8, 6.0), 4.7, 4.3);
    skull.addRoundedRect(QRectF(5.4, 7.6, 5.2, 3.9), 1.3, 1.3);
    skull.setFillRule(Qt::WindingFill);
    p.setPen(QPen(kIconRed, WholePixels(0.9, scale)));
    p.drawPath(skull.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(kIconRed);
    p.drawEllipse(QPointF(6.2, 6.4), 1.45, 1.6);
    p.drawEllipse(QPointF(9.8, 6.4), 1.45, 1.6);
    p.drawPath(Polygon({{8, 8.2}, {7.25, 9.6}, {8.75, 9.6}}));
    return image;
}

// The design's icon, drawn on its grid of 72 units; its lines are whole
// pixels wide at any size.
QImage DrawDesignIcon(int size) {
    QImage image = IconCanvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 72.0;
    p.scale(scale, scale);

    // Its straight edges on whole pixels, so that no half-clear row runs along them.
    QPainterPath shadow;
    shadow.addRoundedRect(OnPixels(QRectF(1, 3, 70, 68), scale), 13, 13);
    p.fillPath(shadow, kIconShadow);
    QPainterPath square;
    square.addRoundedRect(OnPixels(QRectF(1, 1, 70, 67), scale), 13, 13);
    p.fillPath(square, kIconRed);

    QPen line(Qt::white, WholePixels(3, scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Two crossed bones under the skull, each with a double knob at both ends.
    p.setPen(line);
    p.drawLine(QPointF(17, 45), QPointF(55, 63));
    p.drawLine(QPointF(55, 45), QPointF(17, 63));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (const QPointF end : {QPointF(17, 45), QPointF(55, 63), QPointF(55, 45), QPointF(17, 63)}) {
        const qreal dx = end.x() < 36 ? -1 : 1;
        const qreal dy = end.y() < 54 ? -1 : 1;
        p.drawEllipse(end + QPointF(dx * 1.2, -dy * 2.6), 3, 3);
        p.drawEllipse(end + QPointF(-dx * 2.6, dy * 1.2), 3, 3);
    }

    // The skull: cranium and jaw as one outline, filled red to hide the bones.
    QPainterPath skull;
    skull.moveTo(27, 42);
    skull.cubicTo(18, 36, 17, 27, 20, 20);
    skull.cubicTo(24, 9, 48, 9, 52, 20);
    skull.cubicTo(55, 27, 54, 36, 45, 42);
    skull.lineTo(45, 48);
    skull.quadTo(45, 51, 42, 51);
    skull.lineTo(30, 51);
    skull.quadTo(27, 51, 27, 48);
    skull.closeSubpath();
    p.setPen(line);
    p.setBrush(kIconRed);
    p.drawPath(skull);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(29.5, 29), 5, 5.5);
    p.drawEllipse(QPointF(42.5, 29), 5, 5.5);
    p.drawPath(Polygon({{36, 34}, {33.5, 39.5}, {38.5, 39.5}}));
    // The teeth on whole pixel columns: the middle one on the icon's axis,
    // between two columns, so two wide.
    const qreal tooth = WholePixels(1.6, scale);
    for (const qreal x : {32.0, 36.0, 40.0}) {
        const bool middle = x == 36;
        const qreal width = middle ? std::max(tooth, 2 / scale) : tooth;
        const qreal column = middle ? 36 : (std::floor(x * scale) + 0.5) / scale;
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(column, 44), QPointF(column, 50));
    }
    return image;
}

// Every pixel of a small icon is one of its drawing's colours, or clear
// (SOLID: no pixel half clear): a blend of white and red reads as pink and
// blurs the drawing. The drawing is symmetric: its right half is its left
// half mirrored, so that rounding leaves it so.
QImage Crisp(const QImage& drawn, bool solid) {
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    const QColor palette[] = {kIconRed, kIconShadow, Qt::white};
    const int size = image.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = solid ? (qAlpha(pixel) >= 128 ? 255 : 0) : qAlpha(pixel);
            if (alpha == 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const auto distance = [pixel](const QColor& c) {
                const int r = qRed(pixel) - c.red(), g = qGreen(pixel) - c.green(),
                          b = qBlue(pixel) - c.blue();
                return r * r + g * g + b * b;
            };
            const QColor nearest = *std::ranges::min_element(palette, {}, distance);
            image.setPixel(x, y, qRgba(nearest.red(), nearest.green(), nearest.blue(), alpha));
        }
    for (int y = 0; y < size; ++y)
        for (int x = size / 2; x < size; ++x)
            image.setPixel(x, y, image.pixel(size - 1 - x, y));
    return image;
}

} // namespace

QImage DrawIcon(int size) {
    if (size >= talvane::kIconSize) return DrawDesignIcon(size);
    if (size == std::ssize(kIcon16)) return PixelIcon(kIcon16, size);
    if (size <= talvane::kSimpleIconUpTo) return Crisp(DrawSmallIcon(size), true);
    return Crisp(DrawDesignIcon(size), false);
}

QImage DrawInstallerPicture() {
    const talvane::TSize size = talvane::kInstallerPictureSize;
    QImage image = Canvas(size.Width, size.Height, 1, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), Vertical(0, size.Height,
                                      {{0, QColor(QRgb(talvane::kPanelRed.Rgb))},
                                       {0.5, QColor("#A41101")},
                                       {1, QColor("#7D0F02")}}));
    constexpr int icon = 96;
    const int left = (size.Width - icon) / 2;
    p.drawImage(left, 56, DrawIcon(icon));
    const QFont sans = RequireFont("DejaVu Sans", true);
    const QRectF nameBox(22, 172, size.Width - 44, 26);
    DrawText(p, QStringLiteral("Talvane"), sans, nameBox.translated(1, 1), QColor("#5A0A03"),
             false);
    DrawText(p, QStringLiteral("Talvane"), sans, nameBox, Qt::white, false);
    p.fillRect(QRectF(16, 214, size.Width - 32, 2),
               FadingAtEnds(16, size.Width - 16, QColor("#5B1400")));
    p.fillRect(QRectF(16, 216, size.Width - 32, 1),
               FadingAtEnds(16, size.Width - 16, QColor("#F2A2A3")));
    return image;
}
