// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work a search may do, counted in steps: one step for each character of an expression
// evaluated once, so the same search gives up at the same place on every machine; and the stop a
// newer search puts to an older one still running.

#include <atomic>
#include <cstdint>

// The budget is spent: the search gives up what it was doing.
struct WorkSpent {};
// The search was asked to stop: its result is no longer wanted.
struct SearchCancelled {};

class WorkBudget {
public:
    // A part's budget may be drawn from the budget of the whole work too.
    WorkBudget(std::int64_t steps, const std::atomic<bool>* cancelled, WorkBudget* whole = nullptr)
        : left_(steps), cancelled_(cancelled), whole_(whole)
    {
    }

    // Throws SearchCancelled when the search is to stop, WorkSpent when more than the budget (or
    // the whole's) is spent.
    void Spend(std::int64_t steps)
    {
        if (cancelled_ && cancelled_->load(std::memory_order_relaxed))
            throw SearchCancelled{};
        if (whole_)
            whole_->Spend(steps);
        left_ -= steps;
        if (left_ < 0)
            throw WorkSpent{};
    }

private:
    std::int64_t left_;
    const std::atomic<bool>* cancelled_;
    WorkBudget* whole_;
};

// The steps of one evaluation of an expression: its characters, and the call itself.
inline std::int64_t EvaluationSteps(std::size_t characters)
{
    constexpr std::int64_t callSteps = 16;
    return static_cast<std::int64_t>(characters) + callSteps;
}
