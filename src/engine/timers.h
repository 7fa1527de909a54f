#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"

namespace orvik {

using Callback = std::function<void()>;

// Refers to a timer. Dropping it leaves the timer running; cancelling one that is over does nothing.
class Timer {
public:
    Timer() = default;

    void Cancel();
    bool IsRunning() const;

private:
    friend class Timers;
    struct Entry;

    explicit Timer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

    std::weak_ptr<Entry> entry_;
};

// Calls things later. Timers that fall due in the same step fire in the order in which they were started.
class Timers {
public:
    static constexpr int kForever = -1;

    // The firings are counted from `now`, so a period that is no whole number of steps does not drift.
    Timer Start(Steps now, Milliseconds period, int firings, Callback callback);
    void Fire(Steps now);
    int Count() const;

private:
    std::vector<std::shared_ptr<Timer::Entry>> entries_;
};

}  // namespace orvik
