#include "ui/Fonts.h"

#include <QStringList>

namespace {

enum class TText { Program, User };

QFont FontOf(const QStringList& families, int pixelHeight, bool bold, TText text) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
#ifndef Q_OS_WIN
    // FreeType's auto-hinter first analyses every glyph of a face: for the
    // two Chinese faces that is about 7 ms and 3 MiB at start-up, and at
    // these sizes their unhinted glyphs look the same. (Windows hints itself.)
    font.setHintingPreference(QFont::PreferNoHinting);
    // The program's own texts are all in the first face installed here, so
    // the list of other faces for missing glyphs (a slow fontconfig query
    // for each face and style) is never needed for them.
    if (text == TText::Program) font.setStyleStrategy(QFont::NoFontMerging);
#else
    (void)text;
#endif
    return font;
}

// Asking for "宋体" alone would let fontconfig substitute a sans face.
const QStringList kSongFamilies = {
    QStringLiteral("SimSun"),         QStringLiteral("宋体"),
    QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
    QStringLiteral("Songti SC"),      QStringLiteral("STSong"),
};

} // namespace

QFont SongFont(int pixelHeight, bool bold) { return FontOf(kSongFamilies, pixelHeight, bold, TText::Program); }

QFont EntryFont() { return FontOf(kSongFamilies, 16, false, TText::User); }

QFont SansSerifFont(int pixelHeight, bool bold) {
    static const QStringList families = {
        QStringLiteral("MS Sans Serif"),
        QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Microsoft YaHei"),
        QStringLiteral("PingFang SC"),
    };
    return FontOf(families, pixelHeight, bold, TText::Program);
}
