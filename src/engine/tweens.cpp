/*
 * Moves properties of display objects from their values at the start towards a goal. Start() marks
 * each property it targets with the tween's number, and Advance() writes a property only while
 * that mark stands, which is how a newer tween takes over. Completions are handed to the caller,
 * not run here.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>

namespace orvik {

void Tweens::Start(Steps now, DisplayObject& object, const TweenGoal& goal, Milliseconds time,
                   Callback completion) {
    // The order must be that of Property, since the index is cast to it. A scale of one axis beats
    // the common one: scale 2 with xScale 3 gives 3 across and 2 down.
    const std::array<std::optional<double>, kPropertyCount> targets{goal.x,
                                                                    goal.y,
                                                                    goal.alpha,
                                                                    goal.xScale ? goal.xScale : goal.scale,
                                                                    goal.yScale ? goal.yScale : goal.scale,
                                                                    goal.rotation};
    Entry entry{++last_id_, object.GetHandle(),   object.values_, object.values_, now,
                time,       std::move(completion)};
    for (int i = 0; i < kPropertyCount; ++i) {
        if (!targets[i]) continue;
        entry.to[i] = *targets[i];
        object.moved_by_[i] = entry.id;
    }
    entries_.push_back(std::move(entry));
}

void Tweens::Advance(Steps now, std::vector<Callback>& due) {
    const auto is_over = [now](const Entry& entry) {
        return !entry.object || now >= entry.started + StepsUntil(entry.time);
    };
    for (Entry& entry : entries_) {
        if (!entry.object) continue;
        const double progress = Progress(now - entry.started, entry.time);
        for (int i = 0; i < kPropertyCount; ++i) {
            if (entry.object->moved_by_[i] != entry.id) continue;
            entry.object->Set(static_cast<Property>(i), std::lerp(entry.from[i], entry.to[i], progress));
            // Marked again after Set(), so that this tween still owns the property in the next
            // step.
            entry.object->moved_by_[i] = entry.id;
        }
        // Moved out because the entry is erased below. An overtaken tween gets here too, having
        // written nothing.
        if (is_over(entry) && entry.completion) due.push_back(std::move(entry.completion));
    }
    std::erase_if(entries_, is_over);
}

// Tweens of removed objects stay in the list until the next Advance(), so they are left out here.
int Tweens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const Entry& entry) { return !!entry.object; }));
}

}  // namespace orvik
