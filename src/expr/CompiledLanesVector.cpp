// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledLanesVector.h"

#include "expr/CompiledRun.h"
#include "expr/CompiledSteps.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <array>
#include <bit>

// These functions may use AVX2 and FMA instructions; RunVectorLanes checks the processor at run
// time before calling any of them.
#define VECTOR_TARGET __attribute__((target("avx2,fma")))

namespace {

// A register's eight lanes lie side by side and are handled as two halves of four doubles.
static_assert(Lanes == 8, "a register's lanes are two vectors of four");
constexpr int Half = 4;

using Vector = __m256d;

VECTOR_TARGET inline Vector Splat(double value)
{
    return _mm256_set1_pd(value);
}

VECTOR_TARGET inline Vector Magnitude(Vector value)
{
    // -0.0 has only the sign bit set, so andnot clears the sign bit in each lane.
    return _mm256_andnot_pd(Splat(-0.0), value);
}

VECTOR_TARGET inline unsigned MaskOf(Vector comparison)
{
    // Bit k is set when lane k's comparison is true; only the low four bits are used.
    return static_cast<unsigned>(_mm256_movemask_pd(comparison));
}

// The common range of FifteenDigits::Value.
constexpr double CommonStart = 0x1p-26;
// The end is exclusive, so the range covers the binary exponents -26 to 48 that the assertion
// below names.
constexpr double CommonEnd = 0x1p49;
static_assert(FifteenDigits::CommonFirstExponent == -26 && FifteenDigits::CommonLastExponent == 48);
// Each ScalePair is two adjacent doubles, so the gathers below can address entry i's values as
// doubles 2i and 2i + 1.
static_assert(sizeof(FifteenDigits::ScalePair) == 2 * sizeof(double));

// FifteenDigits::Value of four values, stored at `out`, in its common range: the same operations
// as the one-value path. Gives the lanes outside that range, whose `out` is meaningless.
VECTOR_TARGET inline unsigned RoundFour(Vector value, double* out)
{
    const Vector magnitude = Magnitude(value);
    // Zero, tiny, huge, infinite and NaN values fail these ordered comparisons and are reported as
    // outside.
    const Vector inside = _mm256_and_pd(_mm256_cmp_pd(magnitude, Splat(CommonStart), _CMP_GE_OQ),
                                        _mm256_cmp_pd(magnitude, Splat(CommonEnd), _CMP_LT_OQ));
    // Shifting out the 52 fraction bits of the sign-cleared value leaves the biased exponent. For
    // 1.0 that is 1023, which gives index 26; 2^-26 gives index 0.
    const __m256i biasedExponent = _mm256_srli_epi64(_mm256_castpd_si256(magnitude), 52);
    const __m256i index
        = _mm256_and_si256(_mm256_sub_epi64(biasedExponent, _mm256_set1_epi64x(1023 + FifteenDigits::CommonFirstExponent)),
                           _mm256_castpd_si256(inside));  // lanes outside read entry 0
    // Entry i's scales stand at doubles 2i and 2i + 1.
    const __m256i position = _mm256_add_epi64(index, index);
    const double* scales = &FifteenDigits::CommonScales[0].estimate;
    // Gather with an 8-byte stride, so position counts in doubles.
    const Vector factor = _mm256_i64gather_pd(scales, position, 8);
    const Vector lowerFactor = _mm256_i64gather_pd(scales + 1, position, 8);
    const Vector product = _mm256_mul_pd(magnitude, factor);
    // The fused multiply-subtract gives the exact rounding error of the product.
    const Vector productError = _mm256_fmsub_pd(magnitude, factor, product);
    const Vector lowerProduct = _mm256_mul_pd(magnitude, lowerFactor);
    const Vector lowerError = _mm256_fmsub_pd(magnitude, lowerFactor, lowerProduct);
    // When the product reaches FifteenDigitLimit, the lower factor's product, error and divisor
    // are used instead.
    const Vector tooFar = _mm256_cmp_pd(product, Splat(FifteenDigits::FifteenDigitLimit), _CMP_GE_OQ);
    const Vector scaled = _mm256_blendv_pd(product, lowerProduct, tooFar);
    const Vector error = _mm256_blendv_pd(productError, lowerError, tooFar);
    const Vector divisor = _mm256_blendv_pd(factor, lowerFactor, tooFar);
    // RoundExactlyToInteger
    const Vector shift = Splat(FifteenDigits::IntegerShift);
    // Adding and subtracting IntegerShift rounds the scaled value to a whole number.
    const Vector nearest = _mm256_sub_pd(_mm256_add_pd(scaled, shift), shift);
    const Vector fraction = _mm256_sub_pd(scaled, nearest);
    const Vector zero = _mm256_setzero_pd();
    // An exact tie is settled by the sign of the product's rounding error. If 12.5 was rounded to
    // 12 (fraction +0.5) and the true product lies above 12.5, the digits become 13; the -0.5 case
    // with a negative error steps down one instead.
    const Vector up = _mm256_and_pd(_mm256_cmp_pd(fraction, Splat(0.5), _CMP_EQ_OQ),
                                    _mm256_cmp_pd(error, zero, _CMP_GT_OQ));
    const Vector down = _mm256_and_pd(_mm256_cmp_pd(fraction, Splat(-0.5), _CMP_EQ_OQ),
                                      _mm256_cmp_pd(error, zero, _CMP_LT_OQ));
    const Vector digits = _mm256_sub_pd(_mm256_add_pd(nearest, _mm256_and_pd(up, Splat(1.0))),
                                        _mm256_and_pd(down, Splat(1.0)));
    const Vector rounded = _mm256_div_pd(digits, divisor);
    // The input's sign bit is put back onto the result.
    _mm256_storeu_pd(out, _mm256_or_pd(rounded, _mm256_and_pd(value, Splat(-0.0))));  // copysign
    // All four lanes are written, but those returned here must be redone by the one-value path.
    return ~MaskOf(inside) & 0xFU;
}

// PowerByMultiplication::Power of four bases where it knows pow's value, rounded into `out`.
// Gives the other lanes, which the one-value path completes.
VECTOR_TARGET inline unsigned IntegerPowerFour(Vector base, int exponent, double* out)
{
    // The square and its exact error start a two-part value (hi + lo). Exponent 3 or 4 extends it
    // below; any other exponent keeps the square.
    const Vector square = _mm256_mul_pd(base, base);
    const Vector squareError = _mm256_fmsub_pd(base, base, square);
    Vector hi = square;
    Vector lo = squareError;
    if (exponent == 3) {
        hi = _mm256_mul_pd(square, base);
        // The cube's low part is the error of square × base plus the square's error times base.
        lo = _mm256_add_pd(_mm256_fmsub_pd(square, base, hi), _mm256_mul_pd(squareError, base));
    } else if (exponent == 4) {
        hi = _mm256_mul_pd(square, square);
        // The fourth power takes (s + e)² as s² + 2se, with e² dropped.
        lo = _mm256_add_pd(_mm256_fmsub_pd(square, square, hi),
                           _mm256_mul_pd(_mm256_mul_pd(Splat(2.0), square), squareError));
    }
    const Vector rounded = _mm256_add_pd(hi, lo);
    const __m256i bits = _mm256_castpd_si256(Magnitude(rounded));
    const __m256i exponentBits = _mm256_and_si256(bits, _mm256_set1_epi64x(0x7FF0000000000000));
    // Exponent fields more than 900 below or above the bias are refused.
    const __m256i tooSmall = _mm256_cmpgt_epi64(_mm256_set1_epi64x(std::int64_t{1023 - 900} << 52), exponentBits);
    const __m256i tooLarge = _mm256_cmpgt_epi64(exponentBits, _mm256_set1_epi64x(std::int64_t{1023 + 900} << 52));
    // A zero fraction field means the rounded result is a power of two (or zero), and such lanes
    // are refused.
    const __m256i powerOfTwo = _mm256_cmpeq_epi64(bits, exponentBits);
    // The exponent bits read as a double, times 2^-52, give one unit in the last place: for a
    // result in [1, 2) that is 2^-52.
    const Vector unit = _mm256_mul_pd(_mm256_castsi256_pd(exponentBits), Splat(0x1p-52));
    const Vector distance = _mm256_add_pd(_mm256_sub_pd(hi, rounded), lo);
    // A lane whose two-part value lies farther than 0.4375 units from the rounded result is left
    // undecided.
    const Vector near = _mm256_cmp_pd(Magnitude(distance), _mm256_mul_pd(Splat(0.4375), unit), _CMP_LE_OQ);
    const __m256i refused = _mm256_or_si256(_mm256_or_si256(tooSmall, tooLarge), powerOfTwo);
    const unsigned undecided = (MaskOf(_mm256_castsi256_pd(refused)) | (~MaskOf(near) & 0xFU));
    // Lanes that are undecided here or that RoundFour refuses both go the one-value way.
    return undecided | RoundFour(rounded, out);
}

// The sum of an instruction's terms, from left to right as the one-value path adds them.
VECTOR_TARGET inline Vector SumFour(const CompiledProgram& program, const Instruction& instruction,
                                    const double* first)
{
    // The terms start at program.terms[instruction.left], and there are instruction.right of them.
    // The first is loaded unconditionally and the rest are added or subtracted strictly in order,
    // so the floating-point result matches the one-value path bit for bit.
    const SumTerm* term = program.terms.data() + instruction.left;
    Vector sum = _mm256_loadu_pd(first + term->reg * Lanes);
    for (const SumTerm* end = term + instruction.right; ++term != end;) {
        const Vector next = _mm256_loadu_pd(first + term->reg * Lanes);
        sum = term->subtract ? _mm256_sub_pd(sum, next) : _mm256_add_pd(sum, next);
    }
    return sum;
}

// A stored number as it stands (Rewrite, Magnitude): the lanes whose number is no normal number
// or zero go the one-value way.
VECTOR_TARGET inline unsigned AsItStandsFour(Vector number, double* out)
{
    const Vector magnitude = Magnitude(number);
    // Only normal numbers and zeros of either sign pass; subnormals, infinities and NaN go to the
    // one-value path. All four lanes are stored regardless.
    const Vector normal = _mm256_and_pd(_mm256_cmp_pd(magnitude, Splat(DBL_MIN), _CMP_GE_OQ),
                                        _mm256_cmp_pd(magnitude, Splat(DBL_MAX), _CMP_LE_OQ));
    const Vector ordinary = _mm256_or_pd(normal, _mm256_cmp_pd(number, _mm256_setzero_pd(), _CMP_EQ_OQ));
    _mm256_storeu_pd(out, number);
    return ~MaskOf(ordinary) & 0xFU;
}

// The function's values in four lanes, one call each; an unreadable argument gives no finite
// value, which sends its lane the one-value way.
VECTOR_TARGET inline Vector FunctionFour(const CompiledProgram& program, const Instruction& instruction,
                                         const double* arguments)
{
    // The function is called once per lane. An unreadable argument is passed through unchanged
    // instead of being given to the function.
    alignas(32) std::array<double, Half> values{};
    for (int k = 0; k < Half; ++k)
        values[k] = CompiledSteps::Unreadable(arguments[k])
                      ? arguments[k]
                      : instruction.function->value(arguments[k], program.angleFactor);
    const Vector value = _mm256_load_pd(values.data());
    // Negation flips only the sign bit.
    return instruction.negate ? _mm256_xor_pd(value, Splat(-0.0)) : value;
}

// Four lanes of one computing instruction by the vector arithmetic. Gives the lanes it leaves to
// the one-value path; Power is left to it whole.
VECTOR_TARGET inline unsigned PerformFour(const CompiledProgram& program, const Instruction& instruction,
                                          double* first)
{
    // Register r's lanes start at first + r × Lanes; Run offsets first by four to cover lanes 4 to
    // 7.
    const double* left = first + instruction.left * Lanes;
    const double* right = first + instruction.right * Lanes;
    double* target = first + instruction.target * Lanes;
    switch (instruction.step) {
    case Step::Product:  // every fault, and every unreadable operand, gives a value outside the range
        return RoundFour(_mm256_mul_pd(_mm256_loadu_pd(left), _mm256_loadu_pd(right)), target);
    case Step::Quotient:  // so does a zero divisor
        return RoundFour(_mm256_div_pd(_mm256_loadu_pd(left), _mm256_loadu_pd(right)), target);
    case Step::Sum:
        return RoundFour(SumFour(program, instruction, first), target);
    case Step::IntegerPower:
        return IntegerPowerFour(_mm256_loadu_pd(left), instruction.exponent, target);
    case Step::Function:
        return RoundFour(FunctionFour(program, instruction, left), target);
    case Step::Rewrite:
        return AsItStandsFour(_mm256_loadu_pd(left), target);
    case Step::Magnitude: {
        const Vector magnitude = Magnitude(_mm256_loadu_pd(left));
        const Vector nonzero = _mm256_cmp_pd(magnitude, _mm256_setzero_pd(), _CMP_NEQ_UQ);
        const Vector sign = instruction.negate ? _mm256_and_pd(nonzero, Splat(-0.0)) : _mm256_setzero_pd();
        return AsItStandsFour(_mm256_xor_pd(magnitude, sign), target);
    }
    // These steps leave all four lanes to the one-value path; Fail and Result are handled in Run
    // before any call.
    case Step::Power:
    case Step::Fail:
    case Step::Result:
        break;
    }
    return 0xFU;
}

VECTOR_TARGET void Run(const CompiledProgram& program, double* first, std::uint32_t running, double* values,
                       std::int16_t* errors)
{
    // Records the lane's value and error, and takes the lane out of running so that later
    // instructions skip it.
    auto finish = [&](int lane, Evaluation evaluation) {
        values[lane] = evaluation.value;
        errors[lane] = evaluation.Feilnr;
        running &= ~(1U << lane);
    };
    for (const Instruction& instruction : program.instructions) {
        // Result or Fail ends the program for every lane still running. The loop visits set bits
        // from low to high, and running & (running - 1) clears the lowest one.
        if (instruction.step == Step::Result || instruction.step == Step::Fail) {
            for (; running != 0; running &= running - 1) {
                const int lane = std::countr_zero(running);
                const Evaluation end = instruction.step == Step::Fail
                                         ? Evaluation{0.0, instruction.error}
                                         : CompiledSteps::ResultOf(first[instruction.left * Lanes + lane]);
                values[lane] = end.value;
                errors[lane] = end.Feilnr;
            }
            return;
        }
        std::uint32_t leftOver = 0;
        for (int half = 0; half < 2; ++half)
            leftOver |= PerformFour(program, instruction, first + half * Half) << (half * Half);
        // Lanes that have already finished are skipped. Each left-over lane is recomputed by
        // CompiledSteps::Perform, and its value overwrites what the vector step wrote to the
        // target register; a fault finishes the lane.
        for (leftOver &= running; leftOver != 0; leftOver &= leftOver - 1) {
            const int lane = std::countr_zero(leftOver);
            const CompiledSteps::Registers<Lanes> registers{first + lane};
            const Outcome outcome = CompiledSteps::Perform(program, instruction, registers);
            if (outcome.fault != ErrorNumber::None)
                finish(lane, {0.0, outcome.fault});
            else
                registers.Set(instruction.target, outcome.value);
        }
        // Stops early once every lane has finished.
        if (running == 0)
            return;
    }
}

bool ProcessorHasVectorArithmetic()
{
    // The processor's features must be initialised before they are queried; both AVX2 and FMA are
    // required, as VECTOR_TARGET uses both.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

}  // namespace

bool RunVectorLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                    std::int16_t* errors) noexcept
{
    // The check runs once, on the first call. False means no lane was computed.
    static const bool available = ProcessorHasVectorArithmetic();
    if (!available)
        return false;
    Run(program, laneRegisters, lanes, values, errors);
    return true;
}

#else

// On builds other than x86-64 it is always false, and nothing is written.
bool RunVectorLanes(const CompiledProgram&, double*, std::uint32_t, double*, std::int16_t*) noexcept
{
    return false;
}

#endif
