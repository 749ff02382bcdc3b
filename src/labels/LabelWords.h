// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of an expression that a label draws whole, so that it shows the formula the
// expression is: each function by its name ("ln" for log, "√" for sqr), pi as π, and the
// exponent mark of a number as E.

#include "labels/LabelData.h"

#include <QString>

#include <cstdint>
#include <optional>

struct LabelWord {
    QString drawn;
    bool number;        // π and E stand where a digit would
    std::int32_t last;  // the position of the word's last letter in the text
};

// The word whose first letter is at position j, its letters in either case and blanks between
// them passed over, as the expression language reads them; it ends by position `end` at the
// latest. Nothing where no word begins.
std::optional<LabelWord> WordAt(const LabelData& etikett, std::int32_t j, std::int32_t end);
