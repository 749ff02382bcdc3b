// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of the expression language and how each computes its value.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct EngineFunction {
    std::string_view name;        // as the working text spells it
    std::int16_t fault;           // the error number when the value is no finite number
    double (*value)(double v, double angleFactor);
};

// The function whose name stands at the 1-based position, or nullptr.
const EngineFunction* FunctionAt(std::string_view text, std::size_t pos);
