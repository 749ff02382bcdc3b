// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TypedCharacters.h"

#include <optional>

namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length and first bits of the character that a lead byte begins; 0 for no lead byte.
std::size_t SequenceLength(unsigned char lead, char32_t& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    // Continuation bytes 0x80 to 0xBF and bytes from 0xF5 up begin no character.
    return 0;
}

// The character of the whole sequence; nothing when it is overlong, a surrogate or beyond U+10FFFF.
std::optional<char32_t> Decoded(std::string_view sequence, char32_t bits)
{
    for (std::size_t k = 1; k < sequence.size(); ++k)
        bits = (bits << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    // The smallest code each length may carry, indexed by length; e.g. E0 80 80 decodes to 0,
    // which is below 0x800, so it is overlong and rejected.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (bits < Smallest[sequence.size()] || (bits >= 0xD800 && bits <= 0xDFFF) || bits > 0x10FFFF)
        return std::nullopt;
    return bits;
}

}  // namespace

std::vector<TypedCharacter> TypedCharacters(std::string_view text)
{
    std::vector<TypedCharacter> characters;
    characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t bits = 0;
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]), bits);
        // A sequence cut short by the text's end, or by a byte that is not 10xxxxxx, gets length
        // 0.
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i + k])))
                length = 0;
        const std::optional<char32_t> code = length == 0 ? std::nullopt : Decoded(text.substr(i, length), bits);
        // A failed sequence gives up only its first byte, so the bytes after it are tried again as
        // characters of their own.
        if (!code)
            length = 1;
        characters.push_back({code.value_or(Replacement), text.substr(i, length)});
        i += length;
    }
    return characters;
}
