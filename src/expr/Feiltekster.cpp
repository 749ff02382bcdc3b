// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Funksjonsverdi.h"

// Marks each message for the translation tools; the window shows it in the chosen language.
// The engine has no Qt, so the marker is defined here and leaves the text as it is.
#define QT_TRANSLATE_NOOP(context, text) text

const std::array<std::string, 19> Feiltekster = {
    "",
    QT_TRANSLATE_NOOP("Tavik", "Se på parantesbruken i "),
    QT_TRANSLATE_NOOP("Tavik", "Forstår ikke uttrykket i"),
    QT_TRANSLATE_NOOP("Tavik", "Savner tall i "),
    QT_TRANSLATE_NOOP("Tavik", "Savner regnetegn i "),
    QT_TRANSLATE_NOOP("Tavik", "Trøbbel med fortegn (÷) i "),
    QT_TRANSLATE_NOOP("Tavik", "Skjønner ikke kommabruken i "),
    "",
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("Tavik", "Negativt radikand i "),
    QT_TRANSLATE_NOOP("Tavik", "Deling med null i "),
    QT_TRANSLATE_NOOP("Tavik", "Trøbbel med potensen i "),
    QT_TRANSLATE_NOOP("Tavik", "Logaritmeproblem i "),
    "",
    QT_TRANSLATE_NOOP("Tavik", "Problem med arcussinus i "),
    QT_TRANSLATE_NOOP("Tavik", "Problem med arcuscosinus i "),
    QT_TRANSLATE_NOOP("Tavik", "Tallet blir for stort i "),
};
