// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SampleRow.h"

#include "expr/CurveSampler.h"

#include <algorithm>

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

void SampleRow::EvaluateAhead(double most)
{
    first_ = Held();
    xs_.clear();
    while (static_cast<double>(xs_.size()) < most && NotPastEnd(next_)) {
        xs_.push_back(next_);
        next_ += step_;
    }
    ys_.resize(xs_.size());
    sampler_.AtAll(xs_, ys_);
}
