// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Translates an expression once into the computations the text engine performs on it, so that it
// can be evaluated at many x without reading the text again.

#include "expr/CompiledProgram.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The program that gives the value and error number of Funksjonsverdi(uttrykk, x, radianer) for
// every x whose text reads back as a finite number. Nothing where the characters of a computed
// number would decide how the text around it reads, as in '2E(X)'.
std::optional<CompiledProgram> TranslateExpression(std::string_view uttrykk, std::int16_t radianer);
