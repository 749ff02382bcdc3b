// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PupilTokens.h"

#include "expr/TypedCharacters.h"

#include <algorithm>

namespace {

// Characters counted as blanks. The constructor leaves them out of significant_, so every reader
// skips them, and each one comes back as a single " " in a piece's blanks or in its typed text.
bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F';
}

// Comma and point both count, so '0,05' and '0.05' each read as one number. Digits are read
// through significant_ only, so '2 3' is a single number too.
bool IsDigitOrDecimalSign(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U',' || c == U'.';
}

// A typed minus in any of these forms becomes a Minus through Singles. Inside a number's exponent,
// ReadNumber writes it "÷".
bool IsMinus(char32_t c)
{
    return c == U'-' || c == U'\u2212' || c == U'\u2013' || c == U'\u2014';
}

// The sign of a number's exponent, as in 2E-3 or 2E÷3.
bool IsExponentSign(char32_t c)
{
    return IsMinus(c) || c == U'÷';
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Only ASCII capitals are folded. WordAt and ReadLetters call this on characters already checked
// with IsAsciiLetter, so the narrowing cast keeps the letter.
char LowerCase(char32_t c)
{
    return static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
}

struct SingleCharacter {
    char32_t code;
    TokenKind kind;
    std::string_view text;
};

// ReadSingle searches this table in order. Several characters share a kind, and text is what the
// language gets: '[' is written "(" and π is written "pi".
constexpr SingleCharacter Singles[] = {
    {U'(', TokenKind::Open, "("},      {U'[', TokenKind::Open, "("},      {U')', TokenKind::Close, ")"},
    {U']', TokenKind::Close, ")"},     {U'|', TokenKind::Bar, "|"},       {U'+', TokenKind::Plus, "+"},
    {U'-', TokenKind::Minus, "-"},     {U'\u2212', TokenKind::Minus, "-"}, {U'\u2013', TokenKind::Minus, "-"},
    {U'\u2014', TokenKind::Minus, "-"}, {U'*', TokenKind::Times, "*"},    {U'\u00B7', TokenKind::Times, "*"},
    {U'\u00D7', TokenKind::Times, "*"}, {U'\u22C5', TokenKind::Times, "*"}, {U'\u2219', TokenKind::Times, "*"},
    {U'/', TokenKind::Divide, "/"},    {U':', TokenKind::Divide, "/"},    {U'\u2215', TokenKind::Divide, "/"},
    {U'^', TokenKind::Power, "^"},     {U'÷', TokenKind::Sign, "÷"},      {U'=', TokenKind::Equals, "="},
    {U'π', TokenKind::Pi, "pi"},       {U'\U0001D70B', TokenKind::Pi, "pi"}, {U'√', TokenKind::Root, "√"},
    {U'\U0001D465', TokenKind::X, "x"}, {U'\U0001D452', TokenKind::Euler, "e"},
};

// Raised characters and the ordinary ones they stand for.
struct RaisedCharacter {
    char32_t code;
    char ordinary;
};

// ReadRaised joins the ordinary characters of a raised run, so ⁻¹ gives the Superscript text "-1".
constexpr RaisedCharacter Raised[] = {
    {U'\u2070', '0'}, {U'\u00B9', '1'}, {U'\u00B2', '2'}, {U'\u00B3', '3'}, {U'\u2074', '4'},
    {U'\u2075', '5'}, {U'\u2076', '6'}, {U'\u2077', '7'}, {U'\u2078', '8'}, {U'\u2079', '9'},
    {U'\u207A', '+'}, {U'\u207B', '-'}, {U'\u207D', '('}, {U'\u207E', ')'}, {U'\u02E3', 'x'},
};

// Code returns 0 past the end, and 0 is not in Raised, so ReadRaised's loop stops at the end of
// the text.
const RaisedCharacter* RaisedFor(char32_t c)
{
    const auto found = std::find_if(std::begin(Raised), std::end(Raised), [c](const auto& r) { return r.code == c; });
    return found == std::end(Raised) ? nullptr : found;
}

// The words of letters, longest first, so that asin is not read as a and sin; `name` is the
// language's spelling.
struct Word {
    std::string_view spelling;
    TokenKind kind;
    std::string_view name;
};

constexpr Word Words[] = {
    {"arcsin", TokenKind::Function, "asin"}, {"arccos", TokenKind::Function, "acos"},
    {"arctan", TokenKind::Function, "atan"}, {"asin", TokenKind::Function, "asin"},
    {"acos", TokenKind::Function, "acos"},   {"atan", TokenKind::Function, "atan"},
    {"sqrt", TokenKind::Function, "sqr"},    {"sin", TokenKind::Function, "sin"},
    {"cos", TokenKind::Function, "cos"},     {"tan", TokenKind::Function, "tan"},
    {"exp", TokenKind::Function, "exp"},     {"log", TokenKind::Function, "log"},
    {"sqr", TokenKind::Function, "sqr"},     {"abs", TokenKind::Function, "abs"},
    {"ln", TokenKind::Function, "log"},      {"lg", TokenKind::Lg, "lg"},
    {"pi", TokenKind::Pi, "pi"},             {"x", TokenKind::X, "x"},
    {"e", TokenKind::Euler, "e"},
};

// Used once: Read moves text_ out. k_ counts in significant_, while end_ and the blanks count in
// characters_.
class Reader {
public:
    explicit Reader(std::string_view typed) : characters_(TypedCharacters(typed))
    {
        for (std::size_t i = 0; i < characters_.size(); ++i)
            if (!IsBlank(characters_[i].code))
                significant_.push_back(i);
    }

    PupilText Read()
    {
        // Each reader calls Push with a `to` greater than k_, so k_ grows with every pass and the
        // loop ends.
        while (k_ < significant_.size()) {
            const char32_t c = Code(k_);
            if (IsDigitOrDecimalSign(c))
                ReadNumber();
            else if (IsAsciiLetter(c))
                ReadLetters();
            else if (RaisedFor(c) != nullptr)
                ReadRaised();
            else
                ReadSingle();
        }
        // The blanks after the last piece. On empty or all-blank input end_ is still 0, so every
        // character is taken.
        text_.trailingBlanks = Blanks(characters_.size());
        return std::move(text_);
    }

private:
    std::vector<TypedCharacter> characters_;
    std::vector<std::size_t> significant_;  // the characters that are no blanks
    std::size_t k_ = 0;                     // the next of them to read
    std::size_t end_ = 0;                   // the character after the last piece read
    PupilText text_;

    // Returning 0 past the end lets lookaheads such as Code(k + 1) or Code(digits) go without
    // bounds checks, since no classifier accepts 0.
    char32_t Code(std::size_t k) const { return k < significant_.size() ? characters_[significant_[k]].code : 0; }

    // The blanks from the end of the last piece up to character i, each written " ".
    std::string Blanks(std::size_t i) const { return std::string(i - end_, ' '); }

    // Significant characters from ... to-1 as typed, the blanks between them written " ".
    std::string Typed(std::size_t from, std::size_t to) const
    {
        std::string typed;
        // Needs from < to. The span runs over the original characters, so blanks inside a piece
        // ('s in') come out as single spaces.
        for (std::size_t i = significant_[from]; i <= significant_[to - 1]; ++i)
            typed += IsBlank(characters_[i].code) ? std::string_view(" ") : characters_[i].bytes;
        return typed;
    }

    void Push(TokenKind kind, std::string text, std::size_t to, std::string name = {})
    {
        // The blanks run from the end of the last piece to this piece's first significant
        // character. end_ then moves past its last one, so blanks inside a piece are never counted
        // again as blanks before the next.
        text_.tokens.push_back({kind, std::move(text), Blanks(significant_[k_]), std::move(name)});
        end_ = significant_[to - 1] + 1;
        k_ = to;
    }

    std::size_t DigitsEnd(std::size_t k) const
    {
        while (IsDigitOrDecimalSign(Code(k)))
            ++k;
        return k;
    }

    // Digits and decimal signs, then any exponents: an E with digits after it, or with a sign and
    // digits; the minus sign of an exponent is written "÷". In '2E+3' the language reads the
    // number 2E and adds 3; that stays as it is.
    void ReadNumber()
    {
        std::size_t k = DigitsEnd(k_);
        // For '2E-3', k stops after 2, the '-' is an exponent sign and '3' is a digit, so the
        // piece is "2E÷3". For '2E+3', k takes only the E and the loop stops: the piece is "2E",
        // and '+' is read next as Plus.
        while (Code(k) == U'e' || Code(k) == U'E') {
            if (Code(k + 1) == U'+') {
                ++k;
                break;
            }
            std::size_t digits = k + 1;
            if (IsExponentSign(Code(digits)))
                ++digits;
            // An E with no digit after it stays outside the number and is read next as letters.
            if (!IsDigitOrDecimalSign(Code(digits)))
                break;
            k = DigitsEnd(digits);
        }
        std::string text;
        // Rebuilt character by character, so an exponent's minus is written "÷" and blanks inside
        // the number become " ".
        for (std::size_t i = significant_[k_]; i <= significant_[k - 1]; ++i) {
            const char32_t c = characters_[i].code;
            if (IsBlank(c))
                text += ' ';
            else if (IsMinus(c))
                text += "÷";
            else
                text += characters_[i].bytes;
        }
        Push(TokenKind::Number, std::move(text), k);
    }

    // A run of letters, split into the longest words known; any other letter stands alone.
    void ReadLetters()
    {
        // The run ends at the first significant non-letter. Blanks are skipped, so 's in' is one
        // run.
        std::size_t runEnd = k_;
        while (IsAsciiLetter(Code(runEnd)))
            ++runEnd;
        while (k_ < runEnd) {
            const Word* word = WordAt(runEnd);
            if (word == nullptr) {
                Push(TokenKind::Other, Typed(k_, k_ + 1), k_ + 1);
                continue;
            }
            const std::size_t to = k_ + word->spelling.size();
            std::string typed = Typed(k_, to);
            std::string lower;
            for (std::size_t k = k_; k < to; ++k)
                lower += LowerCase(Code(k));
            // The typed spelling is kept when it already is the language's name: 'Sin' stays
            // 'Sin', but 'ln' becomes "log" and 'SQRT' becomes "sqr".
            std::string text = lower == word->name ? std::move(typed) : std::string(word->name);
            Push(word->kind, std::move(text), to, std::string(word->name));
        }
    }

    // Returns the first word in table order that fits before runEnd and matches
    // case-insensitively. Longer spellings come first, so 'asin' wins over 'a' followed by 'sin'.
    const Word* WordAt(std::size_t runEnd) const
    {
        for (const Word& word : Words) {
            if (k_ + word.spelling.size() > runEnd)
                continue;
            bool same = true;
            for (std::size_t n = 0; n < word.spelling.size() && same; ++n)
                same = LowerCase(Code(k_ + n)) == word.spelling[n];
            if (same)
                return &word;
        }
        return nullptr;
    }

    void ReadRaised()
    {
        std::size_t k = k_;
        std::string ordinary;
        // A whole run of raised characters becomes one Superscript piece, so x²³ gives the text
        // "23".
        for (const RaisedCharacter* raised = RaisedFor(Code(k)); raised != nullptr; raised = RaisedFor(Code(k))) {
            ordinary += raised->ordinary;
            ++k;
        }
        Push(TokenKind::Superscript, std::move(ordinary), k);
    }

    void ReadSingle()
    {
        const char32_t c = Code(k_);
        const auto single =
            std::find_if(std::begin(Singles), std::end(Singles), [c](const auto& s) { return s.code == c; });
        // An unknown character becomes an Other piece with its bytes as typed.
        if (single == std::end(Singles))
            Push(TokenKind::Other, Typed(k_, k_ + 1), k_ + 1);
        else
            Push(single->kind, std::string(single->text), k_ + 1);
    }
};

}  // namespace

PupilText ReadPupilText(std::string_view typed)
{
    return Reader(typed).Read();
}

std::string TextOf(const Tokens& tokens, std::size_t from, std::size_t to)
{
    std::string text;
    // `to` is clipped to the size, and from >= to gives an empty text.
    for (std::size_t i = from; i < to && i < tokens.size(); ++i)
        text += tokens[i].blanks + tokens[i].text;
    return text;
}

std::string TextOf(const PupilText& text)
{
    // Untouched pieces round-trip exactly: each piece's blanks, then its text, then the blanks
    // typed at the end.
    return TextOf(text.tokens, 0, text.tokens.size()) + text.trailingBlanks;
}
