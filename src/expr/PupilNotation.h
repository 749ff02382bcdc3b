// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mathematics as a pupil writes it at school, turned into the program's expression language:
// '2x^2-3x+1' becomes '2*x^2-3*x+1', 'e^(0,05x)' becomes 'exp(0,05*x)', '2^-x' becomes '2^(÷x)',
// '√x' becomes 'sqr(x)'. A text of the language comes out unchanged, except for the notations
// it shares with the pupil's: a lone e (Euler's number, not the language's 0) and a minus where
// only a sign can stand, which are written as the pupil meant them.

#include <string>
#include <string_view>

// The typed UTF-8 text in the language. Blanks are kept where they were typed; what the
// conversion does not know is passed on unchanged, for the engine to refuse.
std::string PupilNotationToLanguage(std::string_view typed);
