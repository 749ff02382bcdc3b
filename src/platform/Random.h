// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's random numbers: seeded from the clock, values in [0, 1).

#include <functional>

void SeedRandom();
double NextRandom();

// Tests replace the generator with a source of their own values; an empty function restores it.
void InjectRandomSource(std::function<double()> source);
