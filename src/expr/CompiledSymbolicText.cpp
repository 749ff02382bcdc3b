// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledSymbolicText.h"

#include "expr/Rewriting.h"
#include "expr/TextOperations.h"

#include <algorithm>

namespace {

// x is rewritten with a value whose text no typed expression can spell: the typed "+" has become
// "p" before x is inserted, so only inserted numbers carry an exponent sign "+".
constexpr double XMarker = 1.23456789012345e299;

}  // namespace

void SymbolicText::Replace(std::size_t pos, std::size_t count, const SymbolicText& by)
{
    const std::size_t start = std::min(pos - 1, size());
    const std::size_t end = std::min(start + count, size());
    chars.replace(start, end - start, by.chars);
    // One move of the tail, as for the characters.
    const auto at = cells.begin() + static_cast<std::ptrdiff_t>(start);
    const auto kept = static_cast<std::ptrdiff_t>(std::min(end - start, by.size()));
    std::copy(by.cells.begin(), by.cells.begin() + kept, at);
    if (by.size() < end - start)
        cells.erase(at + kept, cells.begin() + static_cast<std::ptrdiff_t>(end));
    else
        cells.insert(at + kept, by.cells.begin() + kept, by.cells.end());
    RequireSeparated(start);
    RequireSeparated(start + by.size());
}

void SymbolicText::RequireSeparated(std::size_t seam) const
{
    if (seam == 0 || seam >= size())
        return;
    const bool leftComputed = cells[seam - 1] != LiteralCell;
    const bool rightComputed = cells[seam] != LiteralCell;
    if ((leftComputed && ErTalltegn(chars, seam + 1)) || (rightComputed && ErTalltegn(chars, seam)))
        throw NotCompilable{};
}

SymbolicText WorkingTextWithX(std::string_view uttrykk)
{
    const std::string text = WorkingText(uttrykk, XMarker);
    const std::string marker = "(" + TallTekst(XMarker) + ")";
    SymbolicText symbolic;
    std::size_t start = 0;
    for (auto found = text.find(marker); found != std::string::npos; found = text.find(marker, start)) {
        symbolic.Append(std::string_view(text).substr(start, found - start));
        symbolic.Append("(");
        symbolic.AppendComputed(0);
        symbolic.Append(")");
        start = found + marker.size();
    }
    symbolic.Append(std::string_view(text).substr(start));
    return symbolic;
}
