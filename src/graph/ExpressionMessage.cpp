// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ExpressionMessage.h"

#include "expr/ErrorNumbers.h"
#include "expr/FaultPlace.h"
#include "expr/Funksjonsverdi.h"
#include "platform/Conversions.h"
#include "platform/QtText.h"
#include "platform/Translation.h"

#include <utility>

namespace {

// What to write instead, for each habit that explains a fault.
constexpr std::pair<FaultHint, const char*> HintTexts[] = {
    {FaultHint::Multiply, QT_TRANSLATE_NOOP("Tavik", "gange skrives med *, som i 2*x")},
    {FaultHint::Power, QT_TRANSLATE_NOOP("Tavik", "potenser skrives med ^, som i x^2")},
    {FaultHint::SignIsNoDivision, QT_TRANSLATE_NOOP("Tavik", "÷ er fortegnet, som i ÷x; del med /, som i 6/2")},
    {FaultHint::Divide, QT_TRANSLATE_NOOP("Tavik", "del med /, som i 6/2")},
    {FaultHint::NegativeSign, QT_TRANSLATE_NOOP("Tavik", "fortegnet skrives ÷, som i ÷x")},
    {FaultHint::MinusCharacter, QT_TRANSLATE_NOOP("Tavik", "skriv - for minus og ÷ for fortegnet")},
    {FaultHint::OnlyVariableX, QT_TRANSLATE_NOOP("Tavik", "den eneste variabelen er x")},
    {FaultHint::KnownFunctions,
     QT_TRANSLATE_NOOP("Tavik", "funksjonene er sin, cos, tan, asin, acos, atan, exp, log, sqr og abs")},
    {FaultHint::FunctionArgument, QT_TRANSLATE_NOOP("Tavik", "skriv det funksjonen skal virke på, som i sin(x)")},
    {FaultHint::SquareRoot, QT_TRANSLATE_NOOP("Tavik", "kvadratroten skrives sqr(x)")},
    {FaultHint::PiCharacter, QT_TRANSLATE_NOOP("Tavik", "π skrives pi")},
    {FaultHint::WithoutEquals, QT_TRANSLATE_NOOP("Tavik", "skriv bare uttrykket, uten «=»")},
};

// A hint with no entry gives nullptr, and PlaceLine then leaves out the part after the dash.
const char* HintText(FaultHint hint)
{
    for (const auto& [known, text] : HintTexts)
        if (known == hint)
            return text;
    return nullptr;
}

// The characters from `position` (counted from 1) on, as QString's units, which count a
// character beyond the first 65,536 twice.
TextSelection SelectionOf(const QString& text, std::size_t position, std::size_t length)
{
    qsizetype unit = 0;
    const auto pass = [&text, &unit](std::size_t characters) {
        // A high surrogate followed by a low one counts as one character and two units. Walking
        // stops at the end of the text, so a place beyond it is cut to the text's end.
        for (; characters > 0 && unit < text.size(); --characters)
            unit += text[unit].isHighSurrogate() && unit + 1 < text.size() && text[unit + 1].isLowSurrogate() ? 2 : 1;
    };
    // Positions start at 1. Example: "2x" with position 2 and length 1 gives start 1 and length 1.
    // With a two-unit character first, the same call gives start 2.
    pass(position - 1);
    const qsizetype start = unit;
    pass(length);
    return {static_cast<int>(start), static_cast<int>(unit - start)};
}

struct LocatedFault {
    ExpressionFault fault;
    TextSelection selection;
};

std::optional<LocatedFault> PlaceOfFault(std::int16_t feilnr, const QString& expression)
{
    // Only the form refusals, Brackets through SecondPoint, are looked for. A refusal of a value
    // has no place.
    if (feilnr < ErrorNumber::Brackets || feilnr > ErrorNumber::SecondPoint)
        return std::nullopt;
    // The expression is parsed again to find the place. When no fault is found, no place line is
    // written.
    const std::optional<ExpressionFault> fault = LocateFault(expression.toStdString());
    if (!fault)
        return std::nullopt;
    return LocatedFault{*fault, SelectionOf(expression, fault->position, fault->length)};
}

QString PlaceLine(const LocatedFault& place, const QString& expression)
{
    // Zero decimals, so the position reads as a whole number.
    const QString position = QString::fromStdString(DecimalText(static_cast<double>(place.fault.position), 0));
    // Taken by units from SelectionOf, so a two-unit character is shown whole.
    const QString characters = expression.mid(place.selection.start, place.selection.length);
    if (const char* hint = HintText(place.fault.hint))
        return Tavik::tr("ved tegn %1: «%2» – %3").arg(position, characters, Tavik::tr(hint));
    return Tavik::tr("ved tegn %1: «%2»").arg(position, characters);
}

}  // namespace

ExpressionRefusal RefuseAt(const QString& expression, double x, bool radians, const QString& slotName)
{
    // The radians flag goes to the engine as 1 or 0. A Feilnr of 0 means the engine gave a value.
    const std::int16_t feilnr = Funksjonsverdi(expression.toStdString(), x, radians ? 1 : 0).Feilnr;
    if (feilnr == 0)
        return {};
    // The message and the selection come from the same number and expression, so they name the
    // same characters.
    return {ExpressionErrorMessage(feilnr, slotName, expression), FaultSelection(feilnr, expression)};
}

QString RefusalAt(const QString& expression, double x, bool radians, const QString& slotName)
{
    return RefuseAt(expression, x, radians, slotName).message;
}

QString ExpressionErrorMessage(std::int16_t feilnr, const QString& slotName, const QString& expression)
{
    const auto index = static_cast<std::size_t>(feilnr);
    // A number past the end of Feiltekster gives an empty text. A negative number, cast to size_t,
    // becomes huge and is caught by the same bound.
    const QString text = index < Feiltekster.size() ? Tavik::tr(Feiltekster[index].c_str()) : QString();
    // Example: number 3 with slot "f(x)" gives "Feilnr = 3", a line break, then the error's text,
    // "f(x)" and a full stop.
    QString message = Tavik::tr("Feilnr = ") + QIntegerText(feilnr) + QStringLiteral("\n") + text + slotName
        + QStringLiteral(".");
    // The place line is added only when a place is found.
    if (const std::optional<LocatedFault> place = PlaceOfFault(feilnr, expression))
        message += QStringLiteral("\n") + PlaceLine(*place, expression);
    return message;
}

std::optional<TextSelection> FaultSelection(std::int16_t feilnr, const QString& expression)
{
    const std::optional<LocatedFault> place = PlaceOfFault(feilnr, expression);
    // Nothing when there is no place, such as for a refusal of a value.
    return place ? std::optional(place->selection) : std::nullopt;
}
