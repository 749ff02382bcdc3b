#pragma once
// The reduction of one group (a text without parentheses) to the text of its value.

#include <string>

// Applies the functions, checks the numbers and operators, then reduces powers, products and
// quotients, and sums, in that order. Gives false with Feilnr set when a stage fails; a number
// too large to read raises ConversionFault.
bool ReduceGroup(std::string& group, double angleFactor);
