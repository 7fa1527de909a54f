#pragma once

#include "app/app.h"
#include "basement/basement_room.h"

namespace orvik {

// The furniture of a room: the wall, the door, and the case with its padlocks and its tick. The pairs
// themselves are part of the case's picture.
class Closet {
public:
    Closet(GameScene& scene, const BasementRoom& room);

    void OnSlotTap(const std::function<void(const Slot&)>& listener);
    // A door that the room's rule keeps shut calls nobody.
    void OnDoorTap(const Callback& listener);

    // Shows the egg box if it has been found.
    void EggAppear();
    // Puts the tick on the worn pair, if that is in this room.
    void checkCoord();

private:
    // Hangs a padlock on each pair that is still to be bought.
    void lockCoord(Group& group);
    // Greys the door, or lets it be used.
    void ShoeTrue();

    Stores& stores_;
    const BasementRoom& room_;
    Handle<Image> door_;
    std::vector<Handle<Rect>> shoeBox;  // the tap areas, by slot
    Handle<Image> EggBox;
    Handle<Image> check;
    bool shoeUse2 = false;  // the door can be used
};

}  // namespace orvik
