// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Formula.h"

#include "expr/ShortNumber.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

// The tree's hash from its own parts and its operands' hashes.
std::size_t HashOf(const FormulaNode& node)
{
    // The hash starts from the node's kind, and each further part is mixed into the running hash
    // with shifts of it, so the same parts in another order give another hash.
    std::size_t hash = std::hash<int>()(static_cast<int>(node.kind));
    const auto mix = [&hash](std::size_t part) { hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(std::hash<double>()(node.value));
    mix(std::hash<std::string>()(node.function));
    // Only the operands' stored hashes are read, so hashing costs one step per operand; this needs
    // every operand to have passed through Finished already.
    for (const Formula& operand : node.operands)
        mix(operand->hash);
    return hash;
}

// Every constructor below ends here once all fields are set, so a node's hash is valid from the
// moment it is handed out and is never recomputed.
Formula Finished(std::shared_ptr<FormulaNode> node)
{
    node->hash = HashOf(*node);
    return node;
}

Formula Node(FormulaKind kind, std::vector<Formula> operands)
{
    auto node = std::make_shared<FormulaNode>();
    node->kind = kind;
    node->operands = std::move(operands);
    return Finished(std::move(node));
}

// Dereferences f, so f must not be null.
bool Is(const Formula& f, FormulaKind kind)
{
    return f->kind == kind;
}

bool IsWhole(double v)
{
    // Infinity equals its own floor, so the finiteness test is what keeps it from counting as
    // whole.
    return std::isfinite(v) && v == std::floor(v);
}

// A formula as its numeric coefficient and the rest: '÷3*x^2' is ÷3 and 'x^2', '2*x/y' is 2 and
// 'x/y', 'x' is 1 and 'x'.
std::pair<double, Formula> SplitCoefficient(const Formula& f)
{
    if (const auto v = NumberValue(f))
        return {*v, Number(1)};
    // Multiply puts a numeric coefficient first in a product, so looking only at the front operand
    // finds it.
    if (Is(f, FormulaKind::Product) && Is(f->operands.front(), FormulaKind::Number)) {
        std::vector<Formula> rest(f->operands.begin() + 1, f->operands.end());
        return {f->operands.front()->value, Multiply(std::move(rest))};
    }
    // The coefficient is taken from the numerator, and the quotient is rebuilt only when there is
    // one to take: '6*x/y' is 6 and 'x/y'.
    if (Is(f, FormulaKind::Quotient)) {
        const auto [c, rest] = SplitCoefficient(f->operands[0]);
        if (c != 1)
            return {c, Divide(rest, f->operands[1])};
    }
    return {1.0, f};
}

// A factor as base and numeric exponent: 'x^3' is x and 3, 'sin(x)' is sin(x) and 1.
std::pair<Formula, double> SplitExponent(const Formula& f)
{
    if (Is(f, FormulaKind::Power) && Is(f->operands[1], FormulaKind::Number))
        return {f->operands[0], f->operands[1]->value};
    return {f, 1.0};
}

// A quotient of numbers is folded where its value needs no more digits than a pupil reads.
bool ReadsExactly(double v)
{
    // The value is written with ShortDigits and read back; if the text differs from it by more
    // than about 1e-14 of its size, the quotient is left unfolded.
    return std::isfinite(v) && std::fabs(ToNumberLocale(LocaleText(v, ShortDigits)) - v) <= 1e-14 * std::fabs(v);
}

// Like factors gathered into powers of their base, the numbers multiplied into the coefficient.
std::vector<Formula> GatherFactors(const std::vector<Formula>& factors, double& coefficient)
{
    // Bases are kept in the order they first appear, found by a linear search with SameFormula:
    // 'x*y*x^2' gathers to x with 3 and y with 1.
    std::vector<std::pair<Formula, double>> powers;
    for (const Formula& factor : factors) {
        const std::pair<Formula, double> split = SplitExponent(factor);
        const Formula& base = split.first;
        const auto same = std::find_if(powers.begin(), powers.end(),
                                       [&base](const auto& p) { return SameFormula(p.first, base); });
        if (same == powers.end())
            powers.push_back(split);
        else
            same->second += split.second;
    }
    std::vector<Formula> gathered;
    for (const auto& [base, exponent] : powers) {
        const Formula power = Raise(base, Number(exponent));
        // A power that folds to a number moves into the coefficient: 'x*x^-1' gives x with
        // exponent 0, which Raise turns into 1.
        if (const auto v = NumberValue(power))
            coefficient *= *v;
        else
            gathered.push_back(power);
    }
    return gathered;
}

}  // namespace

Formula Number(double value)
{
    auto node = std::make_shared<FormulaNode>();
    node->value = value == 0 ? 0.0 : value;  // never '-0'
    return Finished(std::move(node));
}

Formula Variable()
{
    return Node(FormulaKind::Variable, {});
}

Formula Call(std::string function, Formula argument)
{
    auto node = std::make_shared<FormulaNode>();
    node->kind = FormulaKind::Call;
    node->function = std::move(function);
    node->operands = {std::move(argument)};
    return Finished(std::move(node));
}

std::optional<double> NumberValue(const Formula& f)
{
    return Is(f, FormulaKind::Number) ? std::optional(f->value) : std::nullopt;
}

bool IsNumber(const Formula& f, double value)
{
    return Is(f, FormulaKind::Number) && f->value == value;
}

bool SameFormula(const Formula& a, const Formula& b)
{
    if (a == b)
        return true;
    // The hash is compared before the recursion, so most unequal trees are rejected at once; a NaN
    // value never equals itself, so two NaN numbers match only as the same node.
    if (a->hash != b->hash || a->kind != b->kind || a->value != b->value || a->function != b->function
        || a->operands.size() != b->operands.size())
        return false;
    return std::equal(a->operands.begin(), a->operands.end(), b->operands.begin(), SameFormula);
}

bool IsNegative(const Formula& f)
{
    // Only the leading factor of a product or the numerator's front decides, so a sum or a call
    // never counts as negative.
    switch (f->kind) {
    case FormulaKind::Number: return f->value < 0;
    case FormulaKind::Product: return IsNegative(f->operands.front());
    case FormulaKind::Quotient: return IsNegative(f->operands.front());
    default: return false;
    }
}

Formula Add(std::vector<Formula> terms)
{
    double constant = 0;
    std::vector<std::pair<double, Formula>> gathered;
    // Terms are grouped by what is left after the coefficient, and their coefficients added:
    // '2*x', '3*x' and 1 become 5 times x plus 1.
    const auto gather = [&constant, &gathered](const Formula& term) {
        if (const auto v = NumberValue(term)) {
            constant += *v;
            return;
        }
        const std::pair<double, Formula> split = SplitCoefficient(term);
        const Formula& rest = split.second;
        const auto same = std::find_if(gathered.begin(), gathered.end(),
                                       [&rest](const auto& g) { return SameFormula(g.second, rest); });
        if (same == gathered.end())
            gathered.push_back(split);
        else
            same->first += split.first;
    };
    for (const Formula& term : terms) {
        // Nested sums are opened one level; a sum built here never holds a sum, so one level is
        // enough.
        if (Is(term, FormulaKind::Sum))
            std::for_each(term->operands.begin(), term->operands.end(), gather);
        else
            gather(term);
    }
    std::vector<Formula> sum;
    // Terms whose coefficients cancel to zero are dropped, and the constant always goes last.
    for (const auto& [c, rest] : gathered)
        if (c != 0)
            sum.push_back(Multiply({Number(c), rest}));
    // When everything cancels the sum is the number 0 rather than an empty sum.
    if (constant != 0 || sum.empty())
        sum.push_back(Number(constant));
    return sum.size() == 1 ? sum.front() : Node(FormulaKind::Sum, std::move(sum));
}

Formula Subtract(const Formula& a, const Formula& b)
{
    return Add({a, Negate(b)});
}

Formula Multiply(std::vector<Formula> factors)
{
    double coefficient = 1;
    std::vector<Formula> numerator;
    std::vector<Formula> denominator;
    // Opened products and the numerators of quotients are appended to factors, so the loop also
    // reaches them; the index is used because insertion invalidates iterators.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const Formula factor = factors[i];  // a copy: the list grows as products are opened
        if (const auto v = NumberValue(factor))
            coefficient *= *v;
        else if (Is(factor, FormulaKind::Product))
            factors.insert(factors.end(), factor->operands.begin(), factor->operands.end());
        else if (Is(factor, FormulaKind::Quotient)) {
            factors.push_back(factor->operands[0]);
            denominator.push_back(factor->operands[1]);
        } else
            numerator.push_back(factor);
    }
    // A zero coefficient gives 0 even when denominators were collected.
    if (coefficient == 0)
        return Number(0);
    std::vector<Formula> product = GatherFactors(numerator, coefficient);
    // ÷1 times a sum is the sum of the terms negated.
    if (product.size() == 1 && Is(product.front(), FormulaKind::Sum) && coefficient == -1 && denominator.empty()) {
        std::vector<Formula> terms;
        for (const Formula& term : product.front()->operands)
            terms.push_back(Multiply({Number(-1), term}));
        return Add(std::move(terms));
    }
    // The coefficient is put first, which is where SplitCoefficient and IsNegative look for it.
    if (coefficient != 1 || product.empty())
        product.insert(product.begin(), Number(coefficient));
    Formula result = product.size() == 1 ? product.front() : Node(FormulaKind::Product, std::move(product));
    // All denominators are multiplied into one and divided out once.
    return denominator.empty() ? result : Divide(result, Multiply(std::move(denominator)));
}

Formula Negate(const Formula& f)
{
    return Multiply({Number(-1), f});
}

Formula Divide(const Formula& numerator, const Formula& denominator)
{
    const auto d = NumberValue(denominator);
    // A zero numerator is returned whatever the denominator, a numeric zero included.
    if (IsNumber(numerator, 0) || (d && *d == 1))
        return numerator;
    // Nested quotients are flattened: '(a/b)/c' becomes 'a/(b*c)' and, below, 'a/(b/c)' becomes
    // '(a*c)/b'.
    if (Is(numerator, FormulaKind::Quotient))
        return Divide(numerator->operands[0], Multiply({numerator->operands[1], denominator}));
    if (Is(denominator, FormulaKind::Quotient))
        return Divide(Multiply({numerator, denominator->operands[1]}), denominator->operands[0]);
    if (SameFormula(numerator, denominator))
        return Number(1);
    // A numeric divisor is folded into the coefficient when the result reads exactly: '6*x' over 4
    // gives 1.5 times x.
    if (d && *d != 0) {
        const auto [c, rest] = SplitCoefficient(numerator);
        if (ReadsExactly(c / *d))
            return Multiply({Number(c / *d), rest});
    }
    // The sign is moved to the numerator, so a quotient this builds never has a denominator that
    // IsNegative reports.
    if (IsNegative(denominator))
        return Divide(Negate(numerator), Negate(denominator));
    return Node(FormulaKind::Quotient, {numerator, denominator});
}

Formula Raise(const Formula& base, const Formula& exponent)
{
    const auto e = NumberValue(exponent);
    const auto b = NumberValue(base);
    // An exponent of 0 gives 1 for any base, 0 included.
    if (e && *e == 0)
        return Number(1);
    if ((e && *e == 1) || (b && *b == 1))
        return base;
    // Numbers are folded for a positive base, or a whole exponent that does not raise 0 to a power
    // of 0 or less: (÷2)^3 folds to ÷8, while (÷8)^0.5 and 0^÷1 stay as powers.
    if (b && e && (*b > 0 || (IsWhole(*e) && (*b != 0 || *e > 0)))) {
        const double power = std::pow(*b, *e);
        // A power that overflows stays a formula.
        if (std::isfinite(power))
            return Number(power);
    }
    // Exponents are multiplied only when both are whole: '(x^2)^3' becomes 'x^6'.
    if (e && IsWhole(*e) && Is(base, FormulaKind::Power) && NumberValue(base->operands[1])
        && IsWhole(*NumberValue(base->operands[1])))
        return Raise(base->operands[0], Number(*e * *NumberValue(base->operands[1])));
    return Node(FormulaKind::Power, {base, exponent});
}
