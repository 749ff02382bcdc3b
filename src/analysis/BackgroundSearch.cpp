// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/BackgroundSearch.h"

#include "analysis/WorkBudget.h"

// thread_ is declared last among the members, so the mutex, the condition and the flags that Work
// reads are already built when the thread starts here.
BackgroundSearch::BackgroundSearch(QObject* parent) : QObject(parent), thread_([this] { Work(); }) {}

BackgroundSearch::~BackgroundSearch()
{
    {
        const std::lock_guard lock(mutex_);
        // stopping_ makes Work return at its next wake; cancelled_ makes a FindKeyPoints still
        // running give up through SearchCancelled.
        stopping_ = true;
        cancelled_ = true;
    }
    wake_.notify_one();
    // Joined before any member is destroyed, since the thread still reads them until Work returns.
    thread_.join();
}

void BackgroundSearch::Search(std::vector<AnalysedCurve> curves, std::optional<double> level)
{
    {
        const std::lock_guard lock(mutex_);
        // A request not yet taken is replaced, so at most one waits and it is always the newest;
        // its number is the new asked_.
        waiting_ = Request{++asked_, std::move(curves), level};
        cancelled_ = true;
    }
    wake_.notify_one();
}

void BackgroundSearch::Work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_; });
            if (stopping_)
                return;
            request = std::move(*waiting_);
            waiting_.reset();
            // Cleared under the same lock as taking the request, so a Search arriving after this
            // point cancels the run that starts here.
            cancelled_ = false;
        }
        try {
            FoundKeyPoints found = FindKeyPoints(request.curves, &cancelled_, request.level);
            // Queued to this object's thread, so Deliver and Found run on the thread that asked,
            // never on the worker.
            QMetaObject::invokeMethod(
                this,
                [this, number = request.number, curves = std::move(request.curves), found = std::move(found)] {
                    Deliver(number, curves, found);
                },
                Qt::QueuedConnection);
        } catch (const SearchCancelled&) {
            // A newer search is waiting, or the searcher is going.
        }
    }
}

void BackgroundSearch::Deliver(std::uint64_t number, const std::vector<AnalysedCurve>& curves,
                               const FoundKeyPoints& found)
{
    // A result finished before a newer Search reached the worker is dropped here; asked_ has moved
    // on.
    if (number != asked_)
        return;
    // Makes Searching() false until the next Search.
    delivered_ = number;
    emit Found(curves, found);
}
