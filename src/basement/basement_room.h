#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/router/route_code.h"
#include "engine/geometry.h"

namespace orvik {

// Something that Jed says, at a font size that fits his box.
struct Line {
    std::string text;
    double size = 0;
};

// One pair's place in a room, and all that is shown and said about it.
struct Slot {
    int pair = 0;
    std::string_view SHpic;  // its picture, under "Shoes/"
    int price = 0;
    Vec2 shoePos;                 // where it is tapped
    std::optional<Vec2> lockPos;  // where its padlock hangs, if it has one
    double bigOffsetY = 0;        // from the centre of the case to that of the enlarged picture
    Line shoeCost;                // the shortfall message, up to the number of coins that are missing
    Line shoeBuy;                 // the buy question
    Line shoeOn;                  // the put-on question
};

// A case of sneakers. The other room's shows at the edge of the screen, and serves as the door.
struct Cabinet {
    std::string_view file;
    Size size;
    Vec2 at;
};

enum class DoorRule { AlwaysOpen, OpenOnceCaseIsOwned };

// What one room of the basement is built from.
struct BasementRoom {
    std::string_view sceneName;
    RouteCode entryCode;
    Cabinet caseArt;
    Cabinet doorArt;
    DoorRule doorRule;
    bool menuExit;            // whether it has the ">" that leads to the title menu
    bool wornOverQuestions;   // whether the worn message is stacked above the put-on questions, or below
    std::vector<Slot> slots;  // row by row through the case, and then the egg slot
};

// These are the same in both rooms.
inline constexpr Vec2 kEggSlotPos{75, 46};
inline constexpr Vec2 lightPos{288, 119};

// Pairs 1 to 20, and the way out.
BasementRoom Room1();
// Pairs 21 to 29.
BasementRoom Room2();

}  // namespace orvik
