// Keeps an entry on one line, as a classic single-line entry does: of a
// paste (or a drop) that holds line breaks, only what comes before the first
// break is kept. Typed text never holds one, so typing is unchanged.
#pragma once

#include <QValidator>

class TSingleLine final : public QValidator {
public:
    using QValidator::QValidator;

    // The inserted text ends at the cursor: cuts from its first line break to there.
    State validate(QString& input, int& pos) const override;
};
