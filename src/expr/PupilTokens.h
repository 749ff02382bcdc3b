// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text typed in school notation read into the pieces that the conversion into the language
// works on. Each piece keeps the text it puts into the language and the blanks typed before it,
// so that a text the conversion leaves alone comes out exactly as it went in.

#include <string>
#include <string_view>
#include <vector>

enum class TokenKind {
    Number,       // digits with a decimal sign and exponents, written as the language writes them
    X,            // the variable
    Pi,           // pi or π
    Euler,        // a lone e: Euler's number
    Function,     // a function of the language, or a pupil's name for one (ln, sqrt, arcsin)
    Lg,           // the common logarithm
    Root,         // √
    Open,         // ( or [
    Close,        // ) or ]
    Bar,          // |, around an absolute value
    Plus,
    Minus,        // -, −, – or —: a subtraction or a sign, by where it stands
    Times,        // *, ·, ×, ⋅ or ∙
    Divide,       // / or :
    Power,
    Sign,         // ÷, the language's negative sign
    Superscript,  // raised characters; the text holds them as ordinary ones ("-1" for ⁻¹)
    Equals,
    Other,        // anything else, passed on as typed
};

struct Token {
    TokenKind kind;
    std::string text;         // what the language text gets
    std::string blanks = {};  // the blanks typed before it
    std::string name = {};    // a Function's language name in lower case: "log" for ln
};

using Tokens = std::vector<Token>;

struct PupilText {
    Tokens tokens;
    std::string trailingBlanks;
};

// The pieces of a typed text. Blanks are passed over as the language passes them over: '2 3' is
// one number and 's in' the name sin; a non-breaking or thin space counts as a blank.
PupilText ReadPupilText(std::string_view typed);

// The text of the pieces, each after its blanks.
std::string TextOf(const PupilText& text);
std::string TextOf(const Tokens& tokens, std::size_t from, std::size_t to);
