// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of tavik-uttrykk: "expression<TAB>x<TAB>radians" in, the value or the error out.

#include <optional>
#include <string>
#include <string_view>

// The value with 17 significant digits ('%.17g'), or "E" and the error number ('E11').
// Empty when the line is not in the form above (x with "." as the point, radians 0 or 1).
std::optional<std::string> EvaluateLine(std::string_view line);
