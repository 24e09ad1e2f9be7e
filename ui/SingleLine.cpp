/*
 * Cuts inserted text at its first line break and accepts what is left, so an edit is never
 * refused.
 */
#include "ui/SingleLine.h"

QValidator::State TSingleLine::validate(QString& input, int& pos) const {
    qsizetype lineBreak = -1;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] == u'\n' || input[i] == u'\r') {
            lineBreak = i;
            break;
        }
    }
    if (lineBreak >= 0) {
        // For "ab\ncdX" with pos 5, "\ncd" goes, leaving "abX" and pos 2.
        const qsizetype end = std::max<qsizetype>(pos, lineBreak + 1);
        input.remove(lineBreak, end - lineBreak);
        pos = static_cast<int>(lineBreak);
    }
    return Acceptable;
}
