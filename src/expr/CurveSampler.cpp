// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CurveSampler.h"

#include "expr/ErrorNumbers.h"

#include <algorithm>
#include <array>

namespace {

// How many x go through the compiled form in one call; their values and errors stay in the cache.
constexpr std::size_t Batch = 256;

// Any error number other than None means no value, whatever value holds.
std::optional<double> ValueUnlessFailed(double value, std::int16_t error)
{
    if (error != ErrorNumber::None)
        return std::nullopt;
    return value;
}

}  // namespace

// radianer becomes the engine's flag, 1 or 0. function_ stays empty.
CurveSampler::CurveSampler(std::string uttrykk, bool radianer)
    : expression_(std::in_place, std::move(uttrykk), static_cast<std::int16_t>(radianer ? 1 : 0))
{
}

// expression_ stays empty, so At and AtAll call function_ instead.
CurveSampler::CurveSampler(Function function) : function_(std::move(function)) {}

std::optional<double> CurveSampler::At(double x) const
{
    if (!expression_)
        return function_(x);
    double value = 0.0;
    std::int16_t error = ErrorNumber::None;
    // One x goes through as a batch of one.
    expression_->EvaluateAll({&x, 1}, {&value, 1}, {&error, 1});
    return ValueUnlessFailed(value, error);
}

void CurveSampler::AtAll(std::span<const double> xs, std::span<std::optional<double>> values) const
{
    if (!expression_) {
        std::transform(xs.begin(), xs.end(), values.begin(), function_);
        return;
    }
    std::array<double, Batch> found{};
    std::array<std::int16_t, Batch> errors{};
    // The xs go through in chunks of Batch, the last one shorter: 600 xs go as 256, 256 and 88.
    // The two arrays are reused for each chunk.
    for (std::size_t start = 0; start < xs.size(); start += Batch) {
        const std::size_t count = std::min(Batch, xs.size() - start);
        expression_->EvaluateAll(xs.subspan(start, count), std::span(found).first(count),
                                 std::span(errors).first(count));
        for (std::size_t i = 0; i < count; ++i)
            values[start + i] = ValueUnlessFailed(found[i], errors[i]);
    }
}
