// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PupilNotation.h"

#include "expr/PupilEdits.h"
#include "expr/PupilOperands.h"
#include "expr/PupilTokens.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Kind = TokenKind;

Token Piece(Kind kind, std::string_view text)
{
    return {kind, std::string(text)};
}

Token FunctionNamed(std::string_view name)
{
    return {Kind::Function, std::string(name), {}, std::string(name)};
}

// The piece turned into another, where it was typed.
void Become(Token& token, Kind kind, std::string_view text, std::string_view name = {})
{
    token.kind = kind;
    token.text = text;
    token.name = name;
}

bool Is(const Tokens& tokens, std::size_t i, Kind kind)
{
    return i < tokens.size() && tokens[i].kind == kind;
}

std::optional<Kind> KindBefore(const Tokens& tokens, std::size_t i)
{
    return i == 0 ? std::nullopt : std::optional(tokens[i - 1].kind);
}

bool IsOneOf(std::optional<Kind> kind, std::initializer_list<Kind> kinds)
{
    return kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
}

// Where only an operand can follow: at the start, after a bracket, an operator, a sign, a
// function's name, a root sign or "=".
bool OperandExpectedAfter(std::optional<Kind> before)
{
    return !before
        || IsOneOf(before, {Kind::Open, Kind::Power, Kind::Times, Kind::Divide, Kind::Plus, Kind::Minus, Kind::Sign,
                            Kind::Function, Kind::Lg, Kind::Root, Kind::Equals});
}

// The position after the "=" of 'y = …' or 'f(x) = …' at the start; 0 when there is none.
std::size_t NameEnd(const Tokens& tokens, std::size_t from)
{
    const auto letter = [&tokens](std::size_t i, std::string_view letters) {
        return Is(tokens, i, Kind::Other) && tokens[i].text.size() == 1
            && letters.find(static_cast<char>(tokens[i].text[0] | 0x20)) != std::string_view::npos;
    };
    if (letter(from, "y") && Is(tokens, from + 1, Kind::Equals))
        return from + 2;
    if (letter(from, "fgh") && Is(tokens, from + 1, Kind::Open) && Is(tokens, from + 2, Kind::X)
        && Is(tokens, from + 3, Kind::Close) && Is(tokens, from + 4, Kind::Equals))
        return from + 5;
    return 0;
}

// 'y = …' and 'f(x) = …' are the function's name: the box holds only the expression.
void DropFunctionName(Tokens& tokens)
{
    std::size_t start = 0;
    for (std::size_t end = NameEnd(tokens, start); end > 0; end = NameEnd(tokens, start))
        start = end;
    if (start == 0)
        return;
    tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(start));
    if (!tokens.empty())
        tokens.front().blanks.clear();
}

// |A| is abs(A). A bar opens where an operand is expected or when none is open, and closes
// elsewhere; one left open stays as typed.
void AbsoluteValues(Tokens& tokens)
{
    PupilEdits edits(tokens);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Bar)
            continue;
        if (open.empty() || OperandExpectedAfter(KindBefore(tokens, i)) || open.back() == i - 1) {
            open.push_back(i);
        } else {
            Become(tokens[i], Kind::Close, ")");
            Become(tokens[open.back()], Kind::Function, "abs", "abs");
            edits.After(open.back(), Piece(Kind::Open, "("), open.back());
            open.pop_back();
        }
    }
    tokens = edits.Apply(std::move(tokens));
}

// sin, cos and tan to the power −1 are their inverses; false for any other piece.
bool Inverted(Token& token)
{
    static constexpr std::pair<std::string_view, std::string_view> Inverses[] = {
        {"sin", "asin"}, {"cos", "acos"}, {"tan", "atan"}};
    if (token.kind != Kind::Function)
        return false;
    for (const auto& [name, inverse] : Inverses)
        if (token.name == name) {
            Become(token, Kind::Function, inverse, inverse);
            return true;
        }
    return false;
}

// x² is x^2 and x⁻¹ is x^(-1), whose minus the signs take on; sin⁻¹ is asin.
void Superscripts(Tokens& tokens)
{
    PupilEdits edits(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Superscript)
            continue;
        if (tokens[i].text == "-1" && i > 0 && Inverted(tokens[i - 1])) {
            edits.Remove(i);
            continue;
        }
        Tokens raised = ReadPupilText(tokens[i].text).tokens;
        const bool single = raised.size() == 1 && (raised[0].kind == Kind::Number || raised[0].kind == Kind::X);
        Become(tokens[i], Kind::Power, "^");
        if (!single)
            edits.After(i, Piece(Kind::Open, "("), i);
        for (Token& piece : raised)
            edits.After(i, std::move(piece), i);
        if (!single)
            edits.After(i, Piece(Kind::Close, ")"), i);
    }
    tokens = edits.Apply(std::move(tokens));
}

bool IsMinusOne(const Tokens& tokens, std::size_t from, std::size_t to)
{
    std::string text = TextOf(tokens, from, to);
    std::erase(text, ' ');
    return text == "-1" || text == "÷1" || text == "(-1)" || text == "(÷1)";
}

// sin^2(x) is sin(x)^2, and sin^-1(x) is asin(x); ln^-1(x) is ln(x)^-1.
void FunctionPowers(Tokens& tokens)
{
    PupilEdits edits(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Function || !Is(tokens, i + 1, Kind::Power))
            continue;
        const std::size_t exponentEnd = OperandEnd(tokens, i + 2);
        if (exponentEnd == i + 2)
            continue;
        const bool inverse = IsMinusOne(tokens, i + 2, exponentEnd) && Inverted(tokens[i]);
        const std::size_t argumentEnd = OperandEnd(tokens, exponentEnd);
        if (!inverse && argumentEnd == exponentEnd)
            continue;
        for (std::size_t k = i + 1; k < exponentEnd; ++k)
            edits.Remove(k);
        if (inverse)
            continue;
        edits.BracketUnlessGroup(exponentEnd, argumentEnd, i);
        for (std::size_t k = i + 1; k < exponentEnd; ++k)
            edits.After(argumentEnd - 1, tokens[k], i);
    }
    tokens = edits.Apply(std::move(tokens));
}

// A minus where only a sign can stand negates what follows with its powers, as at school:
// -x^2 is −(x²), 2^-x is 2^(−x). The language's ÷ negates a number or a function's value before
// the power is taken, and is −1 times anything else, so brackets are added where these differ.
void MinusAsSign(const Tokens& tokens, std::size_t sign, PupilEdits& edits)
{
    const std::size_t operand = sign + 1;
    std::size_t operandEnd = OperandEnd(tokens, operand);
    if (operandEnd == operand || Is(tokens, operand, Kind::Sign) || Is(tokens, operand, Kind::Minus))
        return;
    const Kind kind = tokens[operand].kind;
    if (kind == Kind::Euler && Is(tokens, operandEnd, Kind::Power))  // e^A will be exp(A), one function
        operandEnd = std::max(operandEnd, OperandEnd(tokens, operandEnd + 1));
    const std::size_t end = PowersEnd(tokens, operandEnd);
    const bool powers = end > operandEnd;
    if (powers && IsOneOf(kind, {Kind::Number, Kind::Function, Kind::Lg, Kind::Root, Kind::Euler}))
        edits.Bracket(operand, end, operand);
    // After a power, a division or a function's name, −1 times would take only the −1.
    const std::optional<Kind> before = KindBefore(tokens, sign);
    const bool tight = IsOneOf(before, {Kind::Power, Kind::Divide, Kind::Function, Kind::Lg, Kind::Root});
    if (tight && !(kind == Kind::Number && !powers))
        edits.Bracket(sign, end, sign);
}

void Signs(Tokens& tokens)
{
    PupilEdits edits(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Kind::Minus && OperandExpectedAfter(KindBefore(tokens, i)))
            MinusAsSign(tokens, i, edits);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Kind::Minus && OperandExpectedAfter(KindBefore(tokens, i)))
            Become(tokens[i], Kind::Sign, "÷");
    tokens = edits.Apply(std::move(tokens));
}

// Each piece of the kind that has an operand becomes the function `name`, and `around` adds
// what the function needs around it and its operand; one without an operand stays as typed.
template <typename Around>
void FunctionOfOperand(Tokens& tokens, Kind kind, std::string_view name, Around around)
{
    PupilEdits edits(tokens);
    std::vector<bool> function(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != kind)
            continue;
        const std::size_t end = OperandEnd(tokens, i + 1);
        function[i] = end > i + 1;
        if (function[i])
            around(edits, i, end);
    }
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (function[i])
            Become(tokens[i], Kind::Function, name, name);
        else if (tokens[i].kind == kind)
            tokens[i].kind = Kind::Other;
    tokens = edits.Apply(std::move(tokens));
}

// √A is sqr(A); √√x is sqr(sqr(x)).
void SquareRoots(Tokens& tokens)
{
    FunctionOfOperand(tokens, Kind::Root, "sqr", [](PupilEdits& edits, std::size_t root, std::size_t end) {
        edits.BracketUnlessGroup(root + 1, end, root);
    });
}

// lg A is (log(A))/(log(10)): each logarithm in brackets of its own, so that the formula label
// stacks the one over the other (a bracket before "/" is the label's numerator), and the whole in
// brackets where a quotient would not read as one value.
void CommonLogarithms(Tokens& tokens)
{
    FunctionOfOperand(tokens, Kind::Lg, "log", [&tokens](PupilEdits& edits, std::size_t lg, std::size_t end) {
        const bool bracketed = Is(tokens, end, Kind::Power)
            || IsOneOf(KindBefore(tokens, lg), {Kind::Divide, Kind::Power, Kind::Function});
        if (bracketed)
            edits.Before(lg, Piece(Kind::Open, "("), lg);
        edits.Before(lg, Piece(Kind::Open, "("), lg);
        edits.BracketUnlessGroup(lg + 1, end, lg);
        for (Token piece : {Piece(Kind::Close, ")"), Piece(Kind::Divide, "/"), Piece(Kind::Open, "("),
                            FunctionNamed("log"), Piece(Kind::Open, "("), Piece(Kind::Number, "10"),
                            Piece(Kind::Close, ")"), Piece(Kind::Close, ")")})
            edits.After(end - 1, std::move(piece), lg);
        if (bracketed)
            edits.After(end - 1, Piece(Kind::Close, ")"), lg);
    });
}

// e^A is exp(A), with A the power's operand as the language reads it; a lone e is exp(1). In
// e^e^x the second e is the first one's power, so the ^x is taken of exp(exp(1)).
void EulersNumber(Tokens& tokens)
{
    PupilEdits edits(tokens);
    std::vector<bool> powerTaken(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Euler)
            continue;
        const std::size_t end = Is(tokens, i + 1, Kind::Power) && !powerTaken[i] ? OperandEnd(tokens, i + 2) : i + 2;
        if (end > i + 2) {
            edits.Remove(i + 1);
            edits.BracketUnlessGroup(i + 2, end, i);
            powerTaken[end - 1] = true;
        } else {
            for (Token piece : {Piece(Kind::Open, "("), Piece(Kind::Number, "1"), Piece(Kind::Close, ")")})
                edits.After(i, std::move(piece), i);
        }
    }
    for (Token& token : tokens)
        if (token.kind == Kind::Euler)
            Become(token, Kind::Function, "exp", "exp");
    tokens = edits.Apply(std::move(tokens));
}

bool EndsFactor(Kind kind)
{
    return kind == Kind::Number || kind == Kind::X || kind == Kind::Pi || kind == Kind::Close;
}

bool BeginsFactor(Kind kind)
{
    return kind == Kind::Number || kind == Kind::X || kind == Kind::Pi || kind == Kind::Function || kind == Kind::Open;
}

// 2x is 2*x, 3(x+1) is 3*(x+1), (x+1)(x-1) is (x+1)*(x-1), 2pi is 2*pi.
void ImplicitProducts(Tokens& tokens)
{
    Tokens products;
    products.reserve(tokens.size());
    for (Token& token : tokens) {
        if (!products.empty() && EndsFactor(products.back().kind) && BeginsFactor(token.kind))
            products.push_back(Piece(Kind::Times, "*"));
        products.push_back(std::move(token));
    }
    tokens = std::move(products);
}

std::string ConvertOnce(std::string_view typed)
{
    PupilText text = ReadPupilText(typed);
    Tokens& tokens = text.tokens;
    DropFunctionName(tokens);
    AbsoluteValues(tokens);
    Superscripts(tokens);
    FunctionPowers(tokens);
    Signs(tokens);
    SquareRoots(tokens);
    CommonLogarithms(tokens);
    EulersNumber(tokens);
    ImplicitProducts(tokens);
    return TextOf(text);
}

// Enough for any text a pupil types, which is converted in one round and found unchanged in the next.
constexpr int MostRounds = 8;

}  // namespace

// Each step reads the pieces as the steps before it left them, so a notation may only show as
// one when its neighbours are converted; rounds go on until the text stands, and the box then
// shows a text that converts to itself.
std::string PupilNotationToLanguage(std::string_view typed)
{
    std::string text = ConvertOnce(typed);
    for (int round = 1; round < MostRounds; ++round) {
        std::string again = ConvertOnce(text);
        if (again == text)
            break;
        text = std::move(again);
    }
    return text;
}
