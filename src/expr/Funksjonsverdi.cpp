// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Funksjonsverdi.h"

#include "expr/ErrorNumbers.h"
#include "expr/GroupReduction.h"
#include "expr/Rewriting.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <exception>
#include <utility>

namespace {

double Fail(std::int16_t errorNumber, std::int16_t& feilnr)
{
    feilnr = errorNumber;
    return 0.0;
}

// Reduces the innermost, leftmost group and puts its value in its place until one number is left.
double Reduce(std::string text, double angleFactor, std::int16_t& feilnr)
{
    // Nothing before the last group's "(" can hold a ")", so the search for the next one starts there.
    std::size_t searchFrom = 0;
    for (;;) {
        const std::size_t close = text.find(')', searchFrom);
        if (close == std::string::npos) {
            if (text.find('(') != std::string::npos)
                return Fail(ErrorNumber::Brackets, feilnr);
            if (!ReduceGroup(text, angleFactor, feilnr))
                return 0.0;
            return LeadingNumber(text);
        }
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos)
            return Fail(ErrorNumber::Brackets, feilnr);
        std::string group = text.substr(open + 1, close - open - 1);
        if (!ReduceGroup(group, angleFactor, feilnr))
            return 0.0;
        if (!NeighboursAllowed(text, open + 1, close + 1))
            return Fail(ErrorNumber::MissingOperator, feilnr);
        text = Erstatt(std::move(text), open + 1, close - open + 1, group);
        searchFrom = open;
    }
}

}  // namespace

Evaluation Funksjonsverdi(const std::string& uttrykk, double x, std::int16_t radianer) noexcept
{
    Evaluation evaluation;
    try {
        std::string text = WorkingText(uttrykk, x);
        evaluation.value = Reduce(std::move(text), AngleFactor(radianer), evaluation.Feilnr);
    } catch (const std::exception&) {
        // A number too large or too long to read: the one fault that is raised rather than returned.
        evaluation.value = Fail(ErrorNumber::TooLarge, evaluation.Feilnr);
    }
    return evaluation;
}
