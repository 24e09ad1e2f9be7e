#include "qt/Fonts.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

enum class TText { Program, User };

struct TFamilies {
    QStringList Names; // the installed ones first
    bool AnyInstalled = false;
};

// The face's names with the installed ones first: Qt tries them in order
// and, for a name that is not installed, first asks fontconfig for its
// stand-ins. The installed families are read once: asking fontconfig about
// each name (QFontDatabase::hasFamily) would resolve its aliases every time.
const TFamilies& FamiliesOf(talvane::TFace face) {
    static const auto collect = [](talvane::TFace f) {
        const QStringList installed = QFontDatabase::families();
        TFamilies families;
        QStringList absent;
        for (const std::string_view name : talvane::FaceNames(f)) {
            const QString family =
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            (installed.contains(family, Qt::CaseInsensitive) ? families.Names : absent)
                .append(family);
        }
        families.AnyInstalled = !families.Names.isEmpty();
        families.Names += absent;
        return families;
    };
    static const TFamilies song = collect(talvane::TFace::Song);
    static const TFamilies sans = collect(talvane::TFace::SansSerif);
    return face == talvane::TFace::Song ? song : sans;
}

QFont FontOf(const talvane::TFontSpec& spec, TText text) {
    const TFamilies& families = FamiliesOf(spec.Face);
    QFont font;
    font.setFamilies(families.Names);
    font.setPixelSize(spec.PixelHeight());
    font.setBold(spec.Bold && !Emboldened(spec));
#ifndef Q_OS_WIN
    // FreeType's auto-hinter first analyses every glyph of a face: for the
    // two Chinese faces that is about 7 ms and 3 MiB at start-up, and at
    // these sizes their unhinted glyphs look the same. (Windows hints itself.)
    font.setHintingPreference(QFont::PreferNoHinting);
    // The program's own texts are all in each listed face, so where one is
    // installed the list of other faces for missing glyphs (a slow
    // fontconfig query for each face and style) is never needed for them.
    // Where none is, another face of the system draws them.
    if (text == TText::Program && families.AnyInstalled)
        font.setStyleStrategy(QFont::NoFontMerging);
#else
    (void)text;
#endif
    return font;
}

} // namespace

QFont ProgramFont(const talvane::TFontSpec& spec) {
    return FontOf(spec, TText::Program);
}

QFont EntryFont(const talvane::TFontSpec& spec) {
    return FontOf(spec, TText::User);
}

// Struck again a pixel further right for each 32 pixels of the em, as a
// browser widens a face it has no bold of: one pixel for the window's
// texts, two for the card's largest.
void DrawProgramText(QPainter& painter, const QRect& box, int flags, const QString& text,
                     bool emboldened) {
    const int strikes = emboldened ? std::max(1, (painter.font().pixelSize() + 16) / 32) : 0;
    for (int offset = 0; offset <= strikes; ++offset)
        painter.drawText(box.translated(offset, 0), flags, text);
}
