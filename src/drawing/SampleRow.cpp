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

// The next batch: the samples after those held, up to sample k and on while in the range.
void SampleRow::EvaluateFrom(std::size_t k)
{
    first_ = Held();
    xs_.clear();
    const auto take = [this] {
        xs_.push_back(next_);
        next_ += step_;
    };
    while (first_ + xs_.size() <= k)
        take();
    const double most = std::min(static_cast<double>(Batch), ahead_);
    while (static_cast<double>(xs_.size()) < most && NotPastEnd(next_))
        take();
    ys_.resize(xs_.size());
    sampler_.AtAll(xs_, ys_);
}

std::vector<std::function<void()>> SampleRow::EvaluationAhead(double most, std::size_t piece)
{
    first_ = Held();
    xs_.clear();
    if (const double inRange = (til_ - next_) / step_; std::isfinite(inRange))  // and one more for the rounding
        xs_.reserve(static_cast<std::size_t>(std::clamp(std::floor(inRange) + 2, 0.0, most)));
    while (static_cast<double>(xs_.size()) < most && NotPastEnd(next_)) {
        xs_.push_back(next_);
        next_ += step_;
    }
    ys_.resize(xs_.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t start = 0; start < xs_.size(); start += piece) {
        const std::size_t count = std::min(piece, xs_.size() - start);
        jobs.emplace_back([this, start, count] {
            sampler_.AtAll(std::span(xs_).subspan(start, count), std::span(ys_).subspan(start, count));
        });
    }
    return jobs;
}
