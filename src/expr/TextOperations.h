// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small text operations the engine's reduction is built from. Positions are 1-based; the
// character at position 0 or beyond the end is "nothing" and matches no character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The character at a 1-based position, or '\0' (which the engine never looks for) when there is none.
char CharAt(std::string_view tekst, std::size_t pos);

// tekst with the `antall` characters from `pos` (at least 1) replaced by `ny`.
std::string Erstatt(std::string tekst, std::size_t pos, std::size_t antall, std::string_view ny);

// True when the character at pos is one of the operators "p", "m", "*", "/", "^".
bool ErRegnetegn(std::string_view tekst, std::size_t pos);

// True when the character at pos can belong to a number: a digit, ".", "-", "+" or "E".
bool ErTalltegn(std::string_view tekst, std::size_t pos);

// The count of characters of the number that begins at start (0 when none does). Sets feilnr, the
// evaluation's error number, to 3 (a lone ".", "-" or "-."), 5 (a sign inside the number) or 6 (a
// second point); never to 0. A number longer than a 16-bit count raises ConversionFault.
std::int16_t Tallengde(std::string_view tekst, std::size_t start, std::int16_t& feilnr);

// The value as the working text writes it: 15 significant digits, "." as the point, no zero
// before the point and no blanks ('.5', '-.25', '1E+20').
std::string TallTekst(double verdi);
