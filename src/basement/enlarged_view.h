#pragma once

#include <map>

#include "basement/basement_room.h"
#include "engine/scene.h"

namespace orvik {

// Holds a pair up in front of the darkened room. It dims only what was added to the scene before it, and
// its pictures fly in front of the whole scene group.
class EnlargedView {
public:
    EnlargedView(Scene& scene, const BasementRoom& room);

    // The pair grows out of its slot while the room darkens; then the light comes up behind it.
    void ShoeBig(const Slot& slot);
    // Puts the pair back, if one is held up.
    void ShoeBigDis();

    // The slot whose pair is held up; null from the moment the view starts to close.
    const Slot* Jordy() const { return shown_; }

private:
    void showLight();

    Scene& scene_;
    Vec2 case_centre_;
    Handle<Rect> blackBk;
    Handle<Image> light;
    std::map<int, Handle<Image>> shoepic;  // by pair
    const Slot* shown_ = nullptr;
};

}  // namespace orvik
