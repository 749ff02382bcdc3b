#include "app/SampleRow.h"

#include "expr/CurveSampler.h"

namespace {

// The most samples in one batch: their x and values stay in the cache while they are drawn.
constexpr std::size_t Batch = 4096;

}  // namespace

SampleRow::SampleRow(const CurveSampler& sampler, double fra, double til, double step, double ahead)
    : sampler_(sampler), til_(til), step_(step), ahead_(ahead), next_(fra)
{
}

double SampleRow::X(std::size_t k) const
{
    if (k < Held())
        return xs_[k - first_];
    double x = next_;
    for (std::size_t i = Held(); i < k; ++i)
        x += step_;
    return x;
}

bool SampleRow::InRange(std::size_t k) const
{
    return NotPastEnd(X(k));
}

CurveSample SampleRow::operator[](std::size_t k)
{
    if (k >= Held())
        EvaluateFrom(k);
    return {xs_[k - first_], ys_[k - first_]};
}

bool SampleRow::NotPastEnd(double x) const
{
    return step_ > 0 ? x <= til_ : x >= til_;
}

bool SampleRow::EvaluatesAhead(double x) const
{
    return xs_.size() < Batch && static_cast<double>(xs_.size()) < ahead_ && NotPastEnd(x);
}

// The next batch: the samples after those held, up to sample k and on while in the range.
void SampleRow::EvaluateFrom(std::size_t k)
{
    first_ = Held();
    xs_.clear();
    while (first_ + xs_.size() <= k || EvaluatesAhead(next_)) {
        xs_.push_back(next_);
        next_ += step_;
    }
    ys_.resize(xs_.size());
    sampler_.AtAll(xs_, ys_);
}
