// SPDX-License-Identifier: GPL-3.0-or-later
#include "tavik-uttrykk/ExpressionLine.h"

#include "expr/Funksjonsverdi.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// Each tab ends a field, so n tabs give n + 1 fields. Adjacent tabs give an empty field, and a
// line without tabs is one field.
std::vector<std::string_view> SplitAtTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (auto tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

std::optional<double> ReadX(std::string_view text)
{
    double x = 0.0;
    // from_chars reads "." as the point in every locale. Text left over, such as in "1,5" or "2x",
    // makes the parse fail, and so does empty text.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return x;
}

// Locale-independent, as '%.17g' in the C locale.
std::string SeventeenDigits(double value)
{
    std::array<char, 64> buffer{};
    // Uses the general format with 17 significant digits, which is enough to give back the exact
    // double.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 17);
    return std::string(buffer.data(), end);
}

}  // namespace

std::optional<std::string> EvaluateLine(std::string_view line)
{
    // Drops a carriage return from a CRLF line ending, so that the third field still compares
    // equal to "1".
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const auto fields = SplitAtTabs(line);
    // For example, "sin(x)\t1.5\t1" passes, while "x\t1\t2" and a line with a fourth field are
    // rejected.
    if (fields.size() != 3 || (fields[2] != "0" && fields[2] != "1"))
        return std::nullopt;
    const std::optional<double> x = ReadX(fields[1]);
    if (!x)
        return std::nullopt;
    const Evaluation evaluation = Funksjonsverdi(std::string(fields[0]), *x, fields[2] == "1" ? 1 : 0);
    // A nonzero Feilnr becomes "E" followed by the number, so 11 gives "E11".
    if (evaluation.Feilnr != 0)
        return "E" + std::to_string(evaluation.Feilnr);
    return SeventeenDigits(evaluation.value);
}
