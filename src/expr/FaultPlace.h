// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the engine finds fault with the form of an expression, and what a pupil may have meant:
// the place for a message that points, and for selecting the faulty characters in the box.

#include <cstddef>
#include <optional>
#include <string_view>

// A pupil's habit that explains the fault, for a hint of what to write instead.
enum class FaultHint {
    None,
    Multiply,          // 2x, 3(x+1): a product needs its *
    Power,             // x², 2**3: a power is written with ^
    SignIsNoDivision,  // 6÷2: ÷ is the negative sign
    Divide,            // 6:2
    NegativeSign,      // -x at the start: the sign is ÷
    MinusCharacter,    // − or – pasted from a document
    OnlyVariableX,     // a letter other than x
    KnownFunctions,    // a word that is no function of the language
    FunctionArgument,  // sin with nothing to work on
    SquareRoot,        // √
    PiCharacter,       // π
    WithoutEquals,     // y = …
};

struct ExpressionFault {
    std::size_t position;  // 1-based, in characters (not bytes) of the text as typed
    std::size_t length;    // the characters at fault from there, at least 1
    FaultHint hint;
};

// The first fault of form that the engine meets, reading the text as it does (the innermost
// bracket first): a bracket without its partner, a character or word it does not know, a missing
// number or operator, a sign inside a number or a second decimal sign: its error numbers 1 to 6.
// Nothing when the form is sound, so that a refusal can only be for a value at an x (a logarithm
// of 0, a division by 0), and nothing for an empty text.
std::optional<ExpressionFault> LocateFault(std::string_view uttrykk);
