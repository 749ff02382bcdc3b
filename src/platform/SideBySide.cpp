// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SideBySide.h"

#include <QThreadPool>

#include <atomic>
#include <latch>

// Qt's pool keeps its threads between calls: a thread made anew for each drawing would find its
// stack and its memory cold every time.
void SideBySide(const std::vector<std::function<void()>>& jobs)
{
    if (jobs.empty())
        return;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const std::size_t helpers = std::min<std::size_t>(jobs.size() - 1, static_cast<std::size_t>(pool.maxThreadCount()));
    std::atomic<std::size_t> next{0};
    const auto work = [&jobs, &next] {
        for (std::size_t job = next++; job < jobs.size(); job = next++)
            jobs[job]();
    };
    std::latch done(static_cast<std::ptrdiff_t>(helpers));
    for (std::size_t i = 0; i < helpers; ++i)
        pool.start([&work, &done] {
            work();
            done.count_down();
        });
    work();
    done.wait();
}
