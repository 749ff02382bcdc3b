// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled program with every repeated computation done once.

#include "expr/CompiledProgram.h"

// The same program with equal constants in one register, each computation that repeats an earlier
// one on the same registers dropped and its readers sent to the earlier result, and the registers
// numbered anew: x, the constants, then the results in order. The earlier computation always runs
// first, and had it faulted the evaluation would have ended there, so every evaluation gives the
// same bits and error number as before.
CompiledProgram WithoutRepetitions(const CompiledProgram& program);

// The program without its Rewrite instructions, their readers reading the rewritten register
// itself. A Rewrite leaves a normal number or zero as it is, so in an evaluation where no
// register ever holds a subnormal or infinite value this gives the same bits and error number.
CompiledProgram WithoutRewrites(const CompiledProgram& program);
