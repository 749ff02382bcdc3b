// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working text as the translation follows it: literal characters, and computed numbers whose
// characters are known only at run time, each standing as one cell.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Raised where a computed number would touch a character that could continue its text, so that
// its own characters would decide how the text reads on.
struct NotCompilable {};

constexpr std::int32_t LiteralCell = -1;

// The working text in which every computed number stands as one cell, written as the digit "1"
// so that the character tests see a number there. Positions are 1-based, as in the engine.
struct SymbolicText {
    std::string chars;
    std::vector<std::int32_t> cells;  // the register of a computed number, or LiteralCell

    std::size_t size() const { return chars.size(); }

    std::int32_t RegisterAt(std::size_t pos) const
    {
        return pos >= 1 && pos <= size() ? cells[pos - 1] : LiteralCell;
    }

    void Append(std::string_view literal)
    {
        chars.append(literal);
        cells.insert(cells.end(), literal.size(), LiteralCell);
    }

    void AppendComputed(std::uint32_t reg)
    {
        chars.push_back('1');
        cells.push_back(static_cast<std::int32_t>(reg));
    }

    SymbolicText Part(std::size_t start, std::size_t count) const  // 0-based start
    {
        SymbolicText part;
        part.chars = chars.substr(start, count);
        part.cells.assign(cells.begin() + static_cast<std::ptrdiff_t>(start),
                          cells.begin() + static_cast<std::ptrdiff_t>(start + part.chars.size()));
        return part;
    }

    // As Erstatt, and then no computed number may touch a number character at either seam
    // (NotCompilable otherwise).
    void Replace(std::size_t pos, std::size_t count, const SymbolicText& by);

private:
    // The seam lies between the 0-based cells seam - 1 and seam.
    void RequireSeparated(std::size_t seam) const;
};

// The working text of the typed expression with each x as a computed number in register 0.
SymbolicText WorkingTextWithX(std::string_view uttrykk);
