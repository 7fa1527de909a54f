#pragma once

#include <deque>

#include "engine/display_object.h"
#include "engine/stage.h"

namespace orvik {

// The objects of one kind that are in play, oldest first. They leave only from the head, so everything in
// a queue is alive. Stomps and shots act on the head too, whichever object was touched.
template <class T = DisplayObject>
class ObjectQueue {
public:
    void Append(Handle<T> object) { objects_.push_back(std::move(object)); }
    // False if the queue is empty.
    Handle<T> Oldest() const { return objects_.empty() ? Handle<T>() : objects_.front(); }

    // Takes the head, if there is one, out of the queue and the scene.
    void RemoveOldest() {
        if (objects_.empty()) return;
        objects_.front()->Remove();
        objects_.pop_front();
    }

    // Removes the head if it has left the screen on the left, and tells whether it did.
    bool CleanUp(const StageMetrics& stage) {
        if (objects_.empty() || objects_.front()->Bounds().Right() >= stage.X0) return false;
        RemoveOldest();
        return true;
    }

private:
    std::deque<Handle<T>> objects_;
};

}  // namespace orvik
