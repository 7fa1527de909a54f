/*
 * Turns two tables of pairs into the data of the rooms: positions, prices, padlocks and the texts
 * about each pair. Room1 and Room2 set the furniture first, since FillCase places each slot
 * relative to the centre of the case. For each pair MakeSlot writes the texts and Grid gives the
 * cell; the egg slot comes last, at a fixed place on the stage.
 */
#include "basement/basement_room.h"

#include <span>

#include "basement/shoe_state.h"

namespace orvik {
namespace {

// Where the put-on question breaks its row.
constexpr char kBreakAfterThe[] = " the\n", kBreakBeforeThe[] = "\nthe ";

// One line of the catalogue.
struct Entry {
    int pair;
    const char* model;  // what follows "Air jordy" in its name
    const char* picture;
    int price;
    double bigOffsetY;
    // Used where an entry names no break: pair 4 reads "Do you want to put on the", then "Air
    // jordy 3 black cement" on the next row.
    const char* row_break = kBreakAfterThe;
};

// The position in the table decides the cell, and the pairs are painted into the case's picture,
// so the order here must match it. An entry put in the middle would shift all that follow. The
// twenty entries fill Room1's grid of five by four exactly.
constexpr Entry kRoom1Pairs[] = {
    {kStartingPair, "1", "aj1chicago.png", 0, 0, "\n the "},
    {2, "1 royal", "aj1royalblue.png", 1000, 0, kBreakBeforeThe},
    {3, "3 white cement", "aj3whitecement.png", 2000, 10, kBreakBeforeThe},
    {4, "3 black cement", "aj3blackcement.png", 2500, 10},
    {5, "4 white cement", "aj4whitecement.png", 2000, 0, kBreakBeforeThe},
    {6, "4 bread", "aj4bread.png", 2500, 0},
    {7, "4 mars", "aj4mars.png", 2500, 0},
    {8, "5 fire red", "aj5firered.png", 3000, -15},
    {9, "5 metal", "aj5metallic.png", 3500, -15},
    {10, "6 caryours", "aj6caryours.png", 4000, 0},
    {11, "6 infra", "aj6infra.png", 4000, 0},
    {12, "7 limps", "aj7limps.png", 4500, -10},
    {13, "8 agua", "aj8agua.png", 5000, -15},
    {14, "10 settle", "aj10settle.png", 7000, -15},
    {15, "11 bread", "aj11bread.png", 6000, -15},
    {16, "12 bread", "aj12bread.png", 6000, 0},
    {17, "13 playon", "aj13playon.png", 4000, 0},
    {18, "13 caroline", "aj13caroline.png", 5000, 5},
    {19, "14 lanes", "aj14lanes.png", 7000, 10},
    {20, "14 ginger", "aj14ginger.png", 7000, 10},
};

// Nine pairs for a grid of five by two, so the last cell stays empty.
constexpr Entry kRoom2Pairs[] = {
    {21, "1 doern kid", "ajdoernkid1.png", 10000, -55},   {22, "2 doern kid", "ajdoernkid2.png", 10000, -60},
    {23, "3 doern kid", "ajdoernkid3.png", 15000, -45},   {24, "4 doern kid", "ajdoernkid4.png", 12000, -55},
    {25, "5 doern kid", "ajdoernkid5.png", 17000, -70},   {26, "6 doern kid", "ajdoernkid6.png", 20000, -55},
    {27, "8 doern kid", "ajdoernkid8.png", 20000, -70},   {28, "9 doern kid", "ajdoernkid9.png", 18000, -70},
    {29, "10 doern kid", "ajdoernkid10.png", 15000, -70},
};

// How a pair is spoken of: the sizes of its three lines, and the start of its buy question.
struct Wording {
    double cost_size, buy_size, on_size;
    const char* offer = "Do you want me to send the air\njordy ";
};

constexpr Wording kRoom1Wording{10, 8, 9};
constexpr Wording kRoom2Wording{9, 8, 9};
constexpr Wording kEggWording{10, 9, 9, "Do you want me to send the\nair jordy "};

// The cells of a case, as offsets from its centre. They are filled row by row.
struct Grid {
    std::vector<double> columns, rows;

    // The index must be below columns times rows. In Room1, index 7 (pair 8) gives column 7 % 5 =
    // 2 and row 7 / 5 = 1, so the offset {2, -23}; from the case at {288, 144} that is {290, 121}.
    Vec2 Cell(std::size_t index) const {
        return {columns[index % columns.size()], rows[index / columns.size()]};
    }
};

// For pair 2 the shortfall text is "Air jordy 1 royal", then "cost $1000 you need $", and JedPanel
// appends the number. In shoeOn the inner parentheses matter: they make a std::string first, as
// two C strings cannot be added.
Slot MakeSlot(const Entry& entry, const Wording& wording, Vec2 at) {
    const std::string model = entry.model, name = "Air jordy " + model, price = std::to_string(entry.price);
    return {.pair = entry.pair,
            .SHpic = entry.picture,
            .price = entry.price,
            .shoePos = at,
            .bigOffsetY = entry.bigOffsetY,
            .shoeCost = {name + "\ncost $" + price + " you need $", wording.cost_size},
            .shoeBuy = {wording.offer + model + " for $" + price + "C\n", wording.buy_size},
            .shoeOn = {"Do you want to put on" + (entry.row_break + name) + "\n", wording.on_size}};
}

void FillCase(BasementRoom& room, std::span<const Entry> pairs, const Wording& wording, const Grid& cells,
              const Grid& locks) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Slot& slot = room.slots.emplace_back(MakeSlot(pairs[i], wording, room.caseArt.at + cells.Cell(i)));
        // The starting pair keeps an empty lockPos, which tells Closet that there is nothing to
        // unlock.
        if (slot.pair != kStartingPair) slot.lockPos = room.caseArt.at + locks.Cell(i);
    }
}

// No lockPos is set, so the egg pair shows no padlock and never keeps the door shut.
Slot EggSlot(const char* model, double bigOffsetY) {
    return MakeSlot({kEggPair, model, "eggshoe.png", 7000, bigOffsetY}, kEggWording, kEggSlotPos);
}

// Both kinds of cabinet stand on nearly the same floor: 144 + 250 / 2 = 269 here, and 198.4 + 140
// / 2 = 268.4 for the low one.
constexpr Cabinet TallCabinet(double x) {
    return {"cabinet1.png", {260, 250}, {x, 144}};
}

constexpr Cabinet LowCabinet(double x) {
    return {"cabinet2.png", {266, 140}, {x, 198.4}};
}

}  // namespace

BasementRoom Room1() {
    BasementRoom room{.sceneName = "basement",
                      .entryCode = RouteCode::Basement,
                      .caseArt = TallCabinet(288),
                      .doorArt = LowCabinet(0),
                      .doorRule = DoorRule::OpenOnceCaseIsOwned,
                      .menuExit = true,
                      .wornOverQuestions = false};
    const Grid cells{{-98, -48, 2, 52, 102}, {-83, -23, 30, 87}};
    const Grid locks{{-100, -50, 0, 50, 100}, {-85, -25, 30, 85}};
    FillCase(room, kRoom1Pairs, kRoom1Wording, cells, locks);
    room.slots.push_back(EggSlot("5 Japan", -15));
    return room;
}

BasementRoom Room2() {
    BasementRoom room{.sceneName = "basement2",
                      .entryCode = RouteCode::Basement2,
                      .caseArt = LowCabinet(288),
                      .doorArt = TallCabinet(576),
                      .doorRule = DoorRule::AlwaysOpen,
                      .menuExit = false,
                      .wornOverQuestions = true};
    const Grid cells{{-100, -50, 0, 50, 100}, {-30, 30}};
    // The padlocks share the grid of the tap areas here, while in Room1 some hang two units off.
    FillCase(room, kRoom2Pairs, kRoom2Wording, cells, cells);
    room.slots.push_back(EggSlot("5 japan", -70));
    return room;
}

}  // namespace orvik
