// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side-by-side evaluator on the processor's vector arithmetic (AVX2 with FMA): each
// computation and its rounding to 15 digits for all lanes at once, with the same bits as one lane
// at a time. Lanes whose values fall outside the common range (zeros, tiny or huge values, faults)
// are completed one by one as the one-x evaluator does.

#include "expr/CompiledProgram.h"

#include <cstdint>

// RunProgramLanes on the vector arithmetic. False, without running, where the processor lacks it.
bool RunVectorLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                    std::int16_t* errors) noexcept;
