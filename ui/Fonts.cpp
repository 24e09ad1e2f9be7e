#include "ui/Fonts.h"

#include <QStringList>

namespace {

QFont FontOf(const QStringList& families, int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

QFont SongFont(int pixelHeight, bool bold) {
    // Asking for "宋体" alone would let fontconfig substitute a sans face.
    static const QStringList families = {
        QStringLiteral("SimSun"),         QStringLiteral("宋体"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
        QStringLiteral("Songti SC"),      QStringLiteral("STSong"),
    };
    return FontOf(families, pixelHeight, bold);
}

QFont SansSerifFont(int pixelHeight, bool bold) {
    static const QStringList families = {
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Microsoft YaHei"),
        QStringLiteral("PingFang SC"),
    };
    return FontOf(families, pixelHeight, bold);
}
