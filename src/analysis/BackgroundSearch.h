// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for special points on a thread of its own, so the window goes on answering however
// long the expressions are. A newer search cancels one still running; only the newest one's result
// is delivered, on the thread that asked for it.

#include "analysis/KeyPoints.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class BackgroundSearch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundSearch(QObject* parent = nullptr);
    // Stops the search running and waits for its thread.
    ~BackgroundSearch() override;
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;

    // Searches the curves (and where they equal the level); a search still running is cancelled and
    // never delivered.
    void Search(std::vector<AnalysedCurve> curves, std::optional<double> level = std::nullopt);
    // A search has been asked for and its result is not yet delivered.
    bool Searching() const { return delivered_ != asked_; }

signals:
    void Found(const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found);

private:
    struct Request {
        std::uint64_t number;
        std::vector<AnalysedCurve> curves;
        std::optional<double> level;
    };

    void Work();
    void Deliver(std::uint64_t number, const std::vector<AnalysedCurve>& curves, const FoundKeyPoints& found);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> waiting_;
    bool stopping_ = false;
    std::atomic<bool> cancelled_{false};
    std::uint64_t asked_ = 0;      // the number of the newest search asked for
    std::uint64_t delivered_ = 0;  // the number of the search last delivered (or dropped as cancelled)
    std::thread thread_;
};
