// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a typed expression, at a few x and in both angle modes: the engine neither crashes
// nor hangs, and the compiled form gives the same value bits and error number as the text engine,
// one x at a time and all x in one call.
#include "expr/CompiledExpression.h"
#include "expr/Funksjonsverdi.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array<double, 6> Xs{0.0, 2.0, -0.5, 90.0, 1e300, -1.5e-300};

// An evaluation as bits, so that equal means identical.
struct Bits {
    std::uint64_t bits;
    std::int16_t error;
    bool operator==(const Bits&) const = default;
};

Bits BitsOf(double value, std::int16_t error)
{
    return {std::bit_cast<std::uint64_t>(value), error};
}

[[noreturn]] void Differ(const std::string& expression, std::int16_t radianer, double x, const char* how,
                         Bits text, Bits compiled)
{
    std::fprintf(stderr, "'%s' at x = %.17g, radianer %d, %s: text engine %.17g E%d, compiled %.17g E%d\n",
                 expression.c_str(), x, radianer, how, std::bit_cast<double>(text.bits), text.error,
                 std::bit_cast<double>(compiled.bits), compiled.error);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string expression(reinterpret_cast<const char*>(data), size);
    for (std::int16_t radianer : {std::int16_t{0}, std::int16_t{1}}) {
        const CompiledExpression compiled(expression, radianer);
        std::array<double, Xs.size()> values{};
        std::array<std::int16_t, Xs.size()> errors{};
        compiled.EvaluateAll(Xs, values, errors);
        for (std::size_t i = 0; i < Xs.size(); ++i) {
            const Evaluation byText = Funksjonsverdi(expression, Xs[i], radianer);
            const Bits text = BitsOf(byText.value, byText.Feilnr);
            const Evaluation byCompiled = compiled.Evaluate(Xs[i]);
            const Bits one = BitsOf(byCompiled.value, byCompiled.Feilnr);
            if (one != text)
                Differ(expression, radianer, Xs[i], "one x", text, one);
            const Bits all = BitsOf(values[i], errors[i]);
            if (all != text)
                Differ(expression, radianer, Xs[i], "all x", text, all);
        }
    }
    return 0;
}
