// The form's plain types as Qt's: its UTF-8 texts, rectangles, colours
// and a window's frame.
#pragma once

#include "form/Components.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect RectOf(const talvane::TRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

inline QColor ColorOf(const talvane::TColor& color) {
    return QColor::fromRgb(color.Rgb);
}

// The frame a window of the table asks for: a fixed size, and only the
// buttons it names.
inline Qt::WindowFlags FrameFlags(const talvane::TFormSpec& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.MaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
