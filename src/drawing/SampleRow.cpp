// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SampleRow.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// The most samples in one batch: their x and values stay in the cache while they are drawn.
constexpr std::size_t Batch = 4096;

}  // namespace

SampleRow::SampleRow(const CurveSampler& sampler, double fra, double til, double step, double ahead)
    : sampler_(sampler), til_(til), step_(step), ahead_(ahead), next_(fra)
{
}

// x of a sample beyond those held, stepped on from the last one.
double SampleRow::XBeyond(std::size_t k) const
{
    double x = next_;
    for (std::size_t i = Held(); i < k; ++i)
        x += step_;
    return x;
}

// Starts a batch after the samples held: it takes samples up to sample k (when given) and on while
// in the range, at most `most` of them beyond k.
void SampleRow::TakeBatch(std::optional<std::size_t> k, double most)
{
    first_ = Held();
    xs_.clear();
    const auto take = [this] {
        xs_.push_back(next_);
        next_ += step_;
    };
    while (k && first_ + xs_.size() <= *k)
        take();
    while (static_cast<double>(xs_.size()) < most && NotPastEnd(next_))
        take();
    ys_.resize(xs_.size());
}

// The next batch: the samples after those held, up to sample k and on while in the range.
void SampleRow::EvaluateFrom(std::size_t k)
{
    TakeBatch(k, std::min(static_cast<double>(Batch), ahead_));
    sampler_.AtAll(xs_, ys_);
}

std::vector<std::function<void()>> SampleRow::EvaluationAhead(double most, std::size_t piece)
{
    if (const double inRange = (til_ - next_) / step_; std::isfinite(inRange))  // and one more for the rounding
        xs_.reserve(static_cast<std::size_t>(std::clamp(std::floor(inRange) + 2, 0.0, most)));
    TakeBatch(std::nullopt, most);
    std::vector<std::function<void()>> jobs;
    for (std::size_t start = 0; start < xs_.size(); start += piece) {
        const std::size_t count = std::min(piece, xs_.size() - start);
        jobs.emplace_back([this, start, count] {
            sampler_.AtAll(std::span(xs_).subspan(start, count), std::span(ys_).subspan(start, count));
        });
    }
    return jobs;
}
