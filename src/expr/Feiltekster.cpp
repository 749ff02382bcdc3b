#include "expr/Funksjonsverdi.h"

const std::array<std::string, 19> Feiltekster = {
    "",
    "Se på parantesbruken i ",
    "Forstår ikke uttrykket i",
    "Savner tall i ",
    "Savner regnetegn i ",
    "Trøbbel med fortegn (÷) i ",
    "Skjønner ikke kommabruken i ",
    "",
    "",
    "",
    "",
    "Negativt radikand i ",
    "Deling med null i ",
    "Trøbbel med potensen i ",
    "Logaritmeproblem i ",
    "",
    "Problem med arcussinus i ",
    "Problem med arcuscosinus i ",
    "Tallet blir for stort i ",
};
