#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

enum class TText { Program, User };

// Against the installed families, read once: asking fontconfig about each
// name (QFontDatabase::hasFamily) would resolve its aliases every time.
bool AnyInstalled(const QStringList& families) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return true;
    return false;
}

QFont FontOf(const talvane::TFontSpec& spec, TText text) {
    QStringList families;
    for (const std::string_view name : talvane::FaceNames(spec.Face))
        families.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(spec.PixelHeight());
    font.setBold(spec.Bold);
#ifndef Q_OS_WIN
    // FreeType's auto-hinter first analyses every glyph of a face: for the
    // two Chinese faces that is about 7 ms and 3 MiB at start-up, and at
    // these sizes their unhinted glyphs look the same. (Windows hints itself.)
    font.setHintingPreference(QFont::PreferNoHinting);
    // The program's own texts are all in each listed face, so where one is
    // installed the list of other faces for missing glyphs (a slow
    // fontconfig query for each face and style) is never needed for them.
    // Where none is, another face of the system draws them.
    if (text == TText::Program && AnyInstalled(families))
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

QFont SongFont(int pixelHeight, bool bold) {
    return ProgramFont({talvane::TFace::Song, -pixelHeight, talvane::kWindowText, bold});
}

QFont EntryFont(const talvane::TFontSpec& spec) {
    return FontOf(spec, TText::User);
}
