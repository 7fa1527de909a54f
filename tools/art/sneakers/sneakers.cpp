#include "sneakers/sneakers.h"

#include "kit/passes.h"
#include "subjects.h"

namespace art {

Canvas WornSneaker(int pair, double degrees) {
    const Ramp panel = Ramp::From(Mix(0x18b0a0, 0xf07820, static_cast<double>(pair) / kPairCount));
    // clang-format off
    const Canvas shoe = Grid({"PP...ww........",
                              "pPPPPww........",
                              "ppwwppww.......",
                              "ppwwwppwww.....",
                              "pppwwwpppwwPPP.",
                              "ppppwwwwwwwpppp",
                              "wwwwwwwwwwwwwww",
                              "ssssssssssssss."},
                             {{'p', panel[2]}, {'P', panel[3]}, {'w', 0xf8f4e8}, {'s', 0xb87838}});
    // clang-format on
    Canvas worn(kWornSide, kWornSide);
    worn.Draw(shoe, 12, 14);
    worn = worn.Rotated(degrees, kWornAnkle);
    Outline(worn);
    return worn;
}

void AddSneakers(Gallery&) {}

}  // namespace art
