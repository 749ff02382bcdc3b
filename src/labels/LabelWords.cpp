// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/LabelWords.h"

#include "labels/Typesetting.h"

#include <string_view>

namespace {

struct Word {
    std::u32string_view letters;  // in lower case
    std::u32string_view drawn;
    bool number;
};

// Longer names first, so that asin is not read as an a before sin, nor exp as an E.
constexpr Word Words[] = {
    {U"asin", U"asin", false}, {U"acos", U"acos", false}, {U"atan", U"atan", false}, {U"sin", U"sin", false},
    {U"cos", U"cos", false},   {U"tan", U"tan", false},   {U"exp", U"exp", false},   {U"abs", U"abs", false},
    {U"log", U"ln", false},    {U"sqr", U"√", false},     {U"pi", U"π", true},       {U"e", U"E", true},
};

// The position of the word's last letter when its letters stand from j on, blanks between them.
std::optional<std::int32_t> LastLetter(const LabelData& etikett, std::int32_t j, std::int32_t end,
                                       std::u32string_view letters)
{
    std::int32_t p = j;
    for (std::size_t k = 0;; ++p) {
        if (p > end || LowerCaseLetter(etikett.Tegn(p)) != letters[k])
            return std::nullopt;
        if (++k == letters.size())
            return p;
        while (p + 1 <= end && etikett.Tegn(p + 1) == U' ')
            ++p;
    }
}

}  // namespace

std::optional<LabelWord> WordAt(const LabelData& etikett, std::int32_t j, std::int32_t end)
{
    for (const Word& word : Words)
        if (const std::optional<std::int32_t> last = LastLetter(etikett, j, end, word.letters))
            return LabelWord{QString::fromStdU32String(std::u32string(word.drawn)), word.number, *last};
    return std::nullopt;
}
