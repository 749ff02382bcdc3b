// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduction of one group (a text without parentheses) to the text of its value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Applies the functions, checks the numbers and operators, then reduces powers, products and
// quotients, and sums, in that order. Gives false with feilnr, the evaluation's error number, set
// when a stage fails; a number too large to read raises ConversionFault.
bool ReduceGroup(std::string& group, double angleFactor, std::int16_t& feilnr);

// The check stage: the group must be numbers separated by single operators. Sets feilnr (3, 2,
// or 5 and 6 from reading a number) and gives false when it is not, or when feilnr already holds
// an error.
bool CheckNumbersAndOperators(std::string_view group, std::int16_t& feilnr);

// Whether the characters around a group at 1-based positions open … close allow its value in
// its place: an operator, "(" or a name's last letter before it; an operator or ")" after it.
bool NeighboursAllowed(std::string_view text, std::size_t open, std::size_t close);
