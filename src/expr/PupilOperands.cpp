// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PupilOperands.h"

namespace {

bool KindAt(const Tokens& tokens, std::size_t i, TokenKind kind)
{
    return i < tokens.size() && tokens[i].kind == kind;
}

// The number 2E of '2E+3', which the language reads as 2 plus 3: what follows it belongs to it,
// so it is taken as no operand that could be put in brackets on its own.
bool EndsInExponentMark(const Token& token)
{
    return token.kind == TokenKind::Number && (token.text.back() == 'E' || token.text.back() == 'e');
}

// A "÷" that is the language's −1 times rather than the sign of what follows.
bool IsMinusOneTimes(const Tokens& tokens, std::size_t sign)
{
    return KindAt(tokens, sign + 1, TokenKind::X) || KindAt(tokens, sign + 1, TokenKind::Pi)
        || KindAt(tokens, sign + 1, TokenKind::Open) || KindAt(tokens, sign + 1, TokenKind::Sign);
}

struct Reach {
    std::size_t end;   // `from` when there is no operand
    bool pupilsMinus;  // a pupil's minus among the prefixes, which takes the powers after it
};

// An operand without the powers after it: names, root signs and signs in front, each of which
// applies to what follows (read in a loop, so that no text nests too deep), then a number, x, pi,
// e or a bracket.
Reach PrefixedOperandEnd(const Tokens& tokens, std::size_t from)
{
    Reach reach{from, false};
    std::size_t i = from;
    for (; i < tokens.size(); ++i) {
        const TokenKind kind = tokens[i].kind;
        if (kind == TokenKind::Sign && IsMinusOneTimes(tokens, i))
            return reach;
        if (kind == TokenKind::Minus)
            reach.pupilsMinus = true;
        else if (kind != TokenKind::Function && kind != TokenKind::Lg && kind != TokenKind::Root
                 && kind != TokenKind::Sign)
            break;
    }
    if (i >= tokens.size() || EndsInExponentMark(tokens[i]))
        return reach;
    switch (tokens[i].kind) {
    case TokenKind::Number:
    case TokenKind::X:
    case TokenKind::Pi:
    case TokenKind::Euler:
        reach.end = i + 1;
        break;
    case TokenKind::Open:
        reach.end = GroupEnd(tokens, i);
        break;
    default:
        break;
    }
    return reach;
}

}  // namespace

std::size_t OperandEnd(const Tokens& tokens, std::size_t from)
{
    const Reach reach = PrefixedOperandEnd(tokens, from);
    return reach.pupilsMinus ? PowersEnd(tokens, reach.end) : reach.end;
}

// A pupil's minus in an exponent takes the powers after it, which are the rest of the same chain.
std::size_t PowersEnd(const Tokens& tokens, std::size_t from)
{
    while (KindAt(tokens, from, TokenKind::Power)) {
        const std::size_t end = PrefixedOperandEnd(tokens, from + 1).end;
        if (end == from + 1)
            break;
        from = end;
    }
    return from;
}

std::size_t GroupEnd(const Tokens& tokens, std::size_t open)
{
    std::size_t depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open)
            ++depth;
        else if (tokens[i].kind == TokenKind::Close && --depth == 0)
            return i + 1;
    }
    return tokens.size();
}

bool IsGroup(const Tokens& tokens, std::size_t from, std::size_t to)
{
    return KindAt(tokens, from, TokenKind::Open) && to > from + 1 && KindAt(tokens, to - 1, TokenKind::Close)
        && GroupEnd(tokens, from) == to;
}
