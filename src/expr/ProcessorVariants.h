// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluators' hot functions are built twice: with the processor's FMA instruction where it has
// one, else with the library's fma. Both are exact, so the results are the same bit for bit.
// Clang before 16 gives the dispatcher a name of its own that calls from other files miss; there
// they are built once.

#if defined(__x86_64__) && !(defined(__clang__) && __clang_major__ < 16)
#define FMA_CLONES __attribute__((target_clones("fma", "default")))
#else
#define FMA_CLONES
#endif
