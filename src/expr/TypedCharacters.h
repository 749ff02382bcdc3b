// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typed UTF-8 text as the characters a pupil sees in the box, each with its bytes, so that
// places in it can be counted in characters and the text can be rebuilt byte for byte.

#include <string_view>
#include <vector>

struct TypedCharacter {
    char32_t code;           // the character; U+FFFD for a byte that begins no valid character
    std::string_view bytes;  // its bytes in the text
};

// Every character of the text in order; a byte that is no part of a valid UTF-8 character is one
// character of its own, so that nothing typed is lost.
std::vector<TypedCharacter> TypedCharacters(std::string_view text);
