// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SampleRow.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// The most samples in one batch: their x and values stay in the cache while they are drawn.
constexpr std::size_t Batch = 4096;

// The most samples a count below `most` allows.
std::size_t CountBelow(double most)
{
    if (!(most > 0))
        return 0;
    return most < 0x1p62 ? static_cast<std::size_t>(std::ceil(most)) : std::size_t{1} << 62;
}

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

// Steps x on while it lies in the range, at most `most` times; gives the count of steps.
std::size_t SampleRow::StepsInRange(double& x, std::size_t most) const
{
    std::size_t count = 0;
    for (; count < most && NotPastEnd(x); x += step_)
        ++count;
    return count;
}

// Steps from x into each of the xs in turn.
void SampleRow::StepInto(std::span<double> xs, double x) const
{
    for (double& taken : xs) {
        taken = x;
        x += step_;
    }
}

// Starts a batch after the samples held: it takes samples up to sample k and on while in the
// range, at most `most` in all. They are counted first and then stepped into place: a loop that
// stores as it goes waits on its own stores at every step.
void SampleRow::TakeBatch(std::size_t k, double most)
{
    first_ = Held();
    const std::size_t upToK = k + 1 - first_;
    double x = next_;
    for (std::size_t i = 0; i < upToK; ++i)
        x += step_;
    const std::size_t limit = CountBelow(most);
    xs_.resize(upToK + StepsInRange(x, limit > upToK ? limit - upToK : 0));
    ys_.resize(xs_.size());
    StepInto(xs_, next_);
    next_ = x;
}

// The next batch: the samples after those held, up to sample k and on while in the range.
void SampleRow::EvaluateFrom(std::size_t k)
{
    TakeBatch(k, std::min(static_cast<double>(Batch), ahead_));
    sampler_.AtAll(xs_, ys_);
}

std::vector<std::function<void()>> SampleRow::EvaluationAhead(double most, std::size_t piece)
{
    // Counted a piece at a time, each piece's first x noted; each piece steps its own x into place.
    first_ = Held();
    const std::size_t limit = CountBelow(most);
    std::vector<std::function<void()>> jobs;
    std::size_t count = 0;
    while (count < limit) {
        const double from = next_;
        const std::size_t steps = StepsInRange(next_, std::min(piece, limit - count));
        if (steps == 0)
            break;
        jobs.emplace_back([this, start = count, steps, from] {
            StepInto(std::span(xs_).subspan(start, steps), from);
            sampler_.AtAll(std::span(xs_).subspan(start, steps), std::span(ys_).subspan(start, steps));
        });
        count += steps;
    }
    xs_.resize(count);
    ys_.resize(count);
    return jobs;
}
