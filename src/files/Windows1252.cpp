// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Windows1252.h"

#include <array>
#include <cstdint>

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 marks the five bytes without a character.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character, or 0 when it has none (0 itself is no printable text either).
std::uint8_t ByteOf(char16_t c)
{
    // These characters have the same value as their byte. Example: U+00E9 is byte 0xE9.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<std::uint8_t>(c);
    // A search through the 32 entries, where entry i is byte 0x80 + i. The 0 entries are skipped
    // so that they never match.
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] != 0 && HighControls[i] == c)
            return static_cast<std::uint8_t>(0x80 + i);
    // 0 covers controls, the code points 0x7F to 0x9F, anything above 0xFF and every surrogate.
    return 0;
}

char16_t CharacterOf(std::uint8_t byte)
{
    // For the five undefined bytes this gives 0.
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    // Any other byte, controls included, is the character of the same value.
    return byte;
}

}  // namespace

QString FirstUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character is refused exactly when ByteOf gives 0.
        if (ByteOf(text[i].unicode()) != 0)
            continue;
        // A high surrogate followed by a low one is returned as both units so the whole character
        // can be shown. A lone surrogate is returned alone.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return {};
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // One byte for each QChar. A character without a byte becomes 0, so FirstUnencodable must be
    // empty first.
    for (QChar c : text)
        bytes.append(static_cast<char>(ByteOf(c.unicode())));
    return bytes;
}

bool IsWindows1252Text(char byte)
{
    const auto value = static_cast<std::uint8_t>(byte);
    // Below 0x20 and 0x7F are controls. CharacterOf gives 0 for the five undefined bytes.
    return value >= 0x20 && value != 0x7F && CharacterOf(value) != 0;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text.append(QChar(CharacterOf(static_cast<std::uint8_t>(byte))));
    return text;
}
