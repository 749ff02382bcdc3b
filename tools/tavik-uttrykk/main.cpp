// SPDX-License-Identifier: GPL-3.0-or-later
// tavik-uttrykk: reads "expression<TAB>x<TAB>radians" lines from standard input and writes one
// line for each: the value with 17 significant digits, or "E" and the engine's error number.
// A line not in that form is reported on standard error, answered with "E-1" so that the
// output stays line for line with the input, and makes the exit status 1.

#include "tavik-uttrykk/ExpressionLine.h"

#include <iostream>
#include <string>

int main()
{
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        const auto answer = EvaluateLine(line);
        if (!answer) {
            std::cerr << "tavik-uttrykk: linje " << number << " er ikke uttrykk<TAB>x<TAB>0|1\n";
            status = 1;
        }
        std::cout << answer.value_or("E-1") << '\n';
    }
    return status;
}
