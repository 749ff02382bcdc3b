// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equally spaced samples of a curve, asked for in order: sample k lies at x0 = fra stepped on k
// times, each x the one before plus the step, as the drawing steps. They are evaluated a batch at a
// time, each batch reaching to the sample asked for and on towards the range's end.

#include "drawing/CurveRefinement.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class CurveSampler;

class SampleRow {
public:
    // Never more than `ahead` samples are evaluated beyond one asked for.
    SampleRow(const CurveSampler& sampler, double fra, double til, double step, double ahead);

    // Takes at once the samples from the first on that lie in the range, at most `most` of them, and
    // answers the jobs that evaluate them, a piece of at most `piece` samples each: done side by side
    // before the row is read, they leave the row as evaluating them in turn would.
    std::vector<std::function<void()>> EvaluationAhead(double most, std::size_t piece);

    // x of sample k.
    double X(std::size_t k) const { return k < Held() ? xs_[k - first_] : XBeyond(k); }
    // Whether sample k lies within the range, not past til going the step's way.
    bool InRange(std::size_t k) const { return NotPastEnd(X(k)); }
    // Sample k with its value; k never below one asked for before.
    CurveSample operator[](std::size_t k)
    {
        if (k >= Held())
            EvaluateFrom(k);
        return {xs_[k - first_], ys_[k - first_]};
    }

private:
    // The samples held reach up to this one.
    std::size_t Held() const { return first_ + xs_.size(); }
    bool NotPastEnd(double x) const { return step_ > 0 ? x <= til_ : x >= til_; }
    double XBeyond(std::size_t k) const;
    std::size_t StepsInRange(double& x, std::size_t most) const;
    void StepInto(std::span<double> xs, double x) const;
    void TakeBatch(std::size_t k, double most);
    void EvaluateFrom(std::size_t k);

    const CurveSampler& sampler_;
    double til_;
    double step_;
    double ahead_;
    double next_;            // x of the sample after those held
    std::size_t first_ = 0;  // the first sample held
    std::vector<double> xs_;
    std::vector<std::optional<double>> ys_;
};
