/*
 * Keeps timers in shared entries to which each Timer holds a weak reference, so a handle may
 * outlive its timer. Fire() runs what is due and then drops the entries that are over.
 */
#include "engine/timers.h"

#include <algorithm>

namespace orvik {

struct Timer::Entry {
    Steps started;
    Milliseconds period;
    int firings;
    Callback callback;
    int fired = 0;

    bool IsOver() const { return fired == firings; }
    bool IsDue(Steps now) const { return !IsOver() && now >= started + StepsUntil(period * (fired + 1)); }
};

void Timer::Cancel() {
    // Lowering the limit to the count so far ends the timer, even one that runs forever; Fire()
    // removes the entry later.
    if (const auto entry = entry_.lock()) entry->firings = entry->fired;
}

bool Timer::IsRunning() const {
    const auto entry = entry_.lock();
    return entry && !entry->IsOver();
}

Timer Timers::Start(Steps now, Milliseconds period, int firings, Callback callback) {
    entries_.push_back(
        std::make_shared<Timer::Entry>(Timer::Entry{now, period, firings, std::move(callback)}));
    return Timer(entries_.back());
}

void Timers::Fire(Steps now) {
    // By index, since a callback may start timers.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Timer::Entry& entry = *entries_[i];
        if (!entry.IsDue(now)) continue;
        // Counted before the call, because a callback that cancels its own timer sets the limit to
        // this count, and counting afterwards would step past it.
        ++entry.fired;
        entry.callback();
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->IsOver(); });
}

int Timers::Count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& entry) { return !entry->IsOver(); }));
}

}  // namespace orvik
