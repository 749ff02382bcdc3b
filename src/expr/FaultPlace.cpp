// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FaultPlace.h"

#include "expr/FunctionTable.h"
#include "expr/Rewriting.h"
#include "expr/TextOperations.h"
#include "expr/TypedCharacters.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// One character of the engine's working text, with the typed characters it comes from.
struct Cell {
    char c;
    std::size_t first;
    std::size_t last;
    bool computed = false;  // a value whose digits are known only at an x
};

using Cells = std::vector<Cell>;

// Characters the working text never holds: a typed ÷ until the operators have their letters, and
// any character beyond ASCII, which the engine reads as no character of its alphabet. The two
// bytes of a ÷, each alone where blanks part them, are one ÷ to the engine once it drops blanks.
constexpr char TypedNegativeSign = static_cast<char>(0x80);
constexpr char Foreign = static_cast<char>(0x81);
constexpr char LoneFirstByteOfSign = static_cast<char>(0x82);
constexpr char LoneSecondByteOfSign = static_cast<char>(0x83);
constexpr char ValueOfX = static_cast<char>(0x84);
// A value the engine computes is a number, most often with decimals; where its digits are not known
// it stands as 1.5, which is what decides how a number spliced to it reads ('1.5E(X)' has two points).
constexpr std::string_view ComputedValue = "1.5";

void AppendComputed(Cells& cells, std::size_t first, std::size_t last)
{
    for (const char c : ComputedValue)
        cells.push_back({c, first, last, true});
}

enum class Form { Brackets, Unknown, MissingNumber, MissingOperator, SignInside, SecondPoint, NoArgument };

struct Fault {
    std::size_t first;
    std::size_t last;
    Form form;
};

Fault At(const Cell& cell, Form form)
{
    return {cell.first, cell.last, form};
}

bool IsOperator(char c)
{
    return c == 'p' || c == 'm' || c == '*' || c == '/' || c == '^';
}

bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E';
}

bool Matches(const Cells& cells, std::size_t at, std::string_view pattern)
{
    if (at + pattern.size() > cells.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (cells[at + k].c != pattern[k])
            return false;
    return true;
}

// One step of the engine's rewriting: every `from`, left to right, becomes `to`. A character
// that stays in its place keeps its origin; new ones come from the whole of what they replace.
void ReplaceAll(Cells& cells, std::string_view from, std::string_view to)
{
    Cells result;
    result.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size();) {
        if (!Matches(cells, i, from)) {
            result.push_back(cells[i++]);
            continue;
        }
        const Cell& head = cells[i];
        const Cell& tail = cells[i + from.size() - 1];
        for (std::size_t k = 0; k < to.size(); ++k) {
            Cell cell{to[k], head.first, tail.last};
            if (to.size() == from.size())
                cell = {to[k], cells[i + k].first, cells[i + k].last};
            else if (k == 0 && to[k] == from.front())
                cell.last = head.last;
            else if (k + 1 == to.size() && to[k] == from.back())
                cell.first = tail.first;
            result.push_back(cell);
        }
        i += from.size();
    }
    cells = std::move(result);
}

// The engine's working text, the values of x and pi as numbers.
Cells WorkingCells(const std::vector<TypedCharacter>& typed)
{
    Cells cells;
    cells.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char32_t code = typed[i].code;
        char c = Foreign;
        if (code < 0x80)
            c = static_cast<char>(code >= U'a' && code <= U'z' ? code - U'a' + U'A' : code);
        else if (code == U'÷')
            c = TypedNegativeSign;
        else if (typed[i].bytes == "\xC3")
            c = LoneFirstByteOfSign;
        else if (typed[i].bytes == "\xB7")
            c = LoneSecondByteOfSign;
        cells.push_back({c, i, i});
    }
    ReplaceAll(cells, " ", "");
    ReplaceAll(cells, std::string{LoneFirstByteOfSign, LoneSecondByteOfSign}, std::string(1, TypedNegativeSign));
    ReplaceAll(cells, ",", ".");
    ReplaceAll(cells, "+", "p");
    ReplaceAll(cells, "-", "m");
    ReplaceAll(cells, std::string(1, TypedNegativeSign), "-");
    ReplaceAll(cells, "EXP", "exP");
    ReplaceAll(cells, "X", std::string{'(', ValueOfX, ')'});
    ReplaceAll(cells, "PI", "(" + TallTekst(FifteenDigitPi) + ")");
    ReplaceAll(cells, "-(", "-1*(");
    Cells working;
    working.reserve(cells.size());
    for (const Cell& cell : cells)
        if (cell.c == ValueOfX)
            AppendComputed(working, cell.first, cell.last);
        else
            working.push_back(cell);
    return working;
}

struct NumberRead {
    std::size_t length;
    std::optional<Fault> fault;
};

// The number that begins at `start` as the engine reads it: a sign only first or after E, one
// decimal point, and never a lone point or sign.
NumberRead ReadNumber(const Cells& cells, std::size_t start)
{
    NumberRead number{0, std::nullopt};
    bool point = false;
    for (std::size_t p = start; p < cells.size() && IsNumberCharacter(cells[p].c); ++p) {
        const char c = cells[p].c;
        if (number.length > 0 && c == '-' && cells[p - 1].c != 'E') {
            number.fault = At(cells[p], Form::SignInside);
            break;
        }
        if (c == '.') {
            if (point) {
                number.fault = At(cells[p], Form::SecondPoint);
                break;
            }
            point = true;
        }
        ++number.length;
    }
    const auto at = [&cells, start](std::size_t k) { return start + k < cells.size() ? cells[start + k].c : '\0'; };
    if ((number.length == 1 && (at(0) == '.' || at(0) == '-')) || (number.length == 2 && at(0) == '-' && at(1) == '.'))
        number.fault = At(cells[start], Form::MissingNumber);
    return number;
}

std::string Characters(const Cells& cells)
{
    std::string characters;
    characters.reserve(cells.size());
    for (const Cell& cell : cells)
        characters += cell.c;
    return characters;
}

// The engine's reduction, followed for the form alone: groups innermost and leftmost first,
// the functions of a group, its numbers and operators, then the neighbours of its brackets.
class FormCheck {
public:
    explicit FormCheck(Cells text) : text_(std::move(text)), characters_(Characters(text_)) {}

    std::optional<Fault> Run()
    {
        struct Group {
            Cells content;
            std::optional<Cell> open;
        };
        std::vector<Group> groups(1);
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const Cell& cell = text_[i];
            if (cell.c == '(') {
                groups.push_back({{}, cell});
                continue;
            }
            if (cell.c != ')') {
                groups.back().content.push_back(cell);
                continue;
            }
            if (groups.size() == 1)
                return At(cell, Form::Brackets);
            Group group = std::move(groups.back());
            groups.pop_back();
            if (std::optional<Fault> fault = Reduce(group.content, &cell))
                return fault;
            const Group& parent = groups.back();
            const Cell* before = !parent.content.empty() ? &parent.content.back()
                                                         : (parent.open ? &*parent.open : nullptr);
            const bool beforeAllowed = before == nullptr || IsOperator(before->c) || before->c == '('
                || (before->c >= 'A' && before->c <= 'Z');  // the end of a function's name
            if (!beforeAllowed)
                return MissingOperatorBefore(*before, *group.open);
            if (i + 1 < text_.size() && !IsOperator(text_[i + 1].c) && text_[i + 1].c != ')')
                return MissingOperatorAt(i + 1);
            const Cells value = ValueOf(group.content, group.open->first, cell.last);
            groups.back().content.insert(groups.back().content.end(), value.begin(), value.end());
        }
        if (groups.size() > 1)
            return At(*groups.back().open, Form::Brackets);
        return Reduce(groups.front().content, nullptr);
    }

private:
    Cells text_;
    std::string characters_;

    // The text the engine writes back for a group: a number written out is written as the engine
    // writes numbers ('(0.50)' as '.5'), and any other value's digits are not known.
    static Cells ValueOf(const Cells& content, std::size_t first, std::size_t last)
    {
        const bool literal = !content.empty() && ReadNumber(content, 0).length == content.size()
            && std::none_of(content.begin(), content.end(), [](const Cell& cell) { return cell.computed; });
        Cells value;
        try {
            if (literal)
                for (const char c : TallTekst(LeadingNumber(Characters(content))))
                    value.push_back({c, first, last});
        } catch (const ConversionFault&) {
            value.clear();  // too long or too large a number: the engine's fault of value
        }
        if (value.empty())
            AppendComputed(value, first, last);
        return value;
    }

    // After a number the operator is missing; after a character the engine does not know, that
    // character is the fault ('√x', '2·x').
    static Fault MissingOperatorBefore(const Cell& before, const Cell& open)
    {
        if ((before.c >= '0' && before.c <= '9') || before.c == '.')
            return At(open, Form::MissingOperator);
        return At(before, Form::Unknown);
    }

    // Before a function's name the fault is the whole name.
    Fault MissingOperatorAt(std::size_t i) const
    {
        const EngineFunction* function = FunctionAt(characters_, i + 1);
        if (function == nullptr)
            return At(text_[i], Form::MissingOperator);
        return {text_[i].first, text_[i + function->name.size() - 1].last, Form::MissingOperator};
    }

    static std::optional<Fault> Reduce(Cells& group, const Cell* close)
    {
        if (std::optional<Fault> fault = ApplyFunctions(group))
            return fault;
        return CheckNumbersAndOperators(group, close);
    }

    // Each name and the number after it become a value. A sign before the name negates the value,
    // whose text then begins with that sign, as it does unless the function's value is negative:
    // the sign stays where it stands.
    static std::optional<Fault> ApplyFunctions(Cells& group)
    {
        const std::string characters = Characters(group);
        Cells applied;
        applied.reserve(group.size());
        for (std::size_t i = 0; i < group.size();) {
            const EngineFunction* function = FunctionAt(characters, i + 1);
            if (function == nullptr) {
                applied.push_back(group[i++]);
                continue;
            }
            const std::size_t nameEnd = i + function->name.size();
            const Fault name{group[i].first, group[nameEnd - 1].last, Form::MissingOperator};
            const bool signedCall = !applied.empty() && applied.back().c == '-';
            if (!applied.empty() && !signedCall && !IsOperator(applied.back().c))
                return name;
            const NumberRead argument = ReadNumber(group, nameEnd);
            if (argument.fault)
                return argument.fault;
            if (argument.length == 0)
                return Fault{name.first, name.last, Form::NoArgument};
            const std::size_t first = group[i].first;
            i = nameEnd + argument.length;
            AppendComputed(applied, first, group[i - 1].last);
        }
        group = std::move(applied);
        return std::nullopt;
    }

    // Numbers separated by single operators. A missing number at the end of a group is missing
    // before its closing bracket, or after the operator that ends the whole text.
    static std::optional<Fault> CheckNumbersAndOperators(const Cells& group, const Cell* close)
    {
        for (std::size_t i = 0;; ++i) {
            const NumberRead number = ReadNumber(group, i);
            std::optional<Fault> fault = number.fault;
            if (number.length == 0) {
                const Cell* missing = i < group.size() ? &group[i] : close != nullptr ? close
                                                                  : group.empty() ? nullptr : &group.back();
                fault = missing == nullptr ? std::nullopt : std::optional(At(*missing, Form::MissingNumber));
            }
            i += number.length;
            if (i >= group.size())
                return fault;
            if (!IsOperator(group[i].c) && !IsNumberCharacter(group[i].c))
                fault = At(group[i], Form::Unknown);
            if (fault)
                return fault;
        }
    }
};

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The character before position i that is no blank; 0 when there is none.
char32_t TypedBefore(const std::vector<TypedCharacter>& typed, std::size_t i)
{
    while (i > 0)
        if (typed[--i].code != U' ')
            return typed[i].code;
    return 0;
}

FaultHint HintForCharacter(char32_t c)
{
    static constexpr std::pair<std::u32string_view, FaultHint> Hints[] = {
        {U"\u00B2\u00B3\u00B9\u2070\u2074\u2075\u2076\u2077\u2078\u2079\u207B\u207A\u02E3", FaultHint::Power},
        {U"\u00B7\u00D7\u22C5\u2219", FaultHint::Multiply},
        {U":", FaultHint::Divide},
        {U"\u2212\u2013\u2014", FaultHint::MinusCharacter},
        {U"√", FaultHint::SquareRoot},
        {U"π", FaultHint::PiCharacter},
        {U"=", FaultHint::WithoutEquals},
    };
    for (const auto& [characters, hint] : Hints)
        if (characters.find(c) != std::u32string_view::npos)
            return hint;
    return FaultHint::None;
}

FaultHint HintFor(const Fault& fault, std::size_t length, const std::vector<TypedCharacter>& typed)
{
    const char32_t c = typed[fault.first].code;
    if (const FaultHint hint = HintForCharacter(c); hint != FaultHint::None)
        return hint;
    const char32_t before = TypedBefore(typed, fault.first);
    switch (fault.form) {
    case Form::MissingOperator:
        return c == U'÷' ? FaultHint::SignIsNoDivision : FaultHint::Multiply;
    case Form::SignInside:
        return FaultHint::SignIsNoDivision;
    case Form::MissingNumber:
        if (c == U'-' && (before == 0 || std::u32string_view(U"(+-*/^÷").find(before) != std::u32string_view::npos))
            return FaultHint::NegativeSign;
        return c == U'*' && before == U'*' ? FaultHint::Power : FaultHint::None;
    case Form::NoArgument:
        return FaultHint::FunctionArgument;
    case Form::Unknown:
        if (IsAsciiLetter(c))
            return length == 1 && c != U'x' && c != U'X' ? FaultHint::OnlyVariableX : FaultHint::KnownFunctions;
        return FaultHint::None;
    default:
        return FaultHint::None;
    }
}

}  // namespace

std::optional<ExpressionFault> LocateFault(std::string_view uttrykk)
{
    const std::vector<TypedCharacter> typed = TypedCharacters(uttrykk);
    const std::optional<Fault> fault = FormCheck(WorkingCells(typed)).Run();
    if (!fault)
        return std::nullopt;
    std::size_t last = fault->last;
    if (fault->form == Form::Unknown && IsAsciiLetter(typed[fault->first].code))
        while (last + 1 < typed.size() && IsAsciiLetter(typed[last + 1].code))
            ++last;
    const std::size_t length = last - fault->first + 1;
    return ExpressionFault{fault->first + 1, length, HintFor(*fault, length, typed)};
}
