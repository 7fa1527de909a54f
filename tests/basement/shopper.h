#pragma once

#include "support/harness.h"

namespace orvik {

using Saved = std::map<std::string, double>;

// A player in the basement, who knows where things are and what they cost without asking the game.
class Shopper : public Harness {
public:
    static constexpr Vec2 kExit{458, 160}, kYes{285, 293}, kNo{365, 293};

    explicit Shopper(const std::string& room, const Saved& saved = {}, std::uint64_t seed = 1)
        : Harness({.scene = room, .saved = saved, .seed = seed}) {}

    static Vec2 PlaceOf(int pair);
    static int PriceOf(int pair);
    // A save in which pairs 2 to `last` are owned.
    static Saved Owning(int last, Saved saved = {});

    void TapPair(int pair) { Tap(PlaceOf(pair)); }
    void TapDoor();
    // Taps the pair and then "Yes", and waits for the room to be built again.
    void Choose(int pair);
    // Waits out a "Loading....".
    void WaitForRoom();

    double Coins() { return app.stores.money.Get(); }
    std::vector<int> WornPairs();
    // The texts that show in Jed's box.
    std::vector<std::string> JedSays() const;
    // The places of the pictures that show, of those whose file's name begins like this.
    std::vector<Vec2> Showing(std::string_view file) const;
};

}  // namespace orvik
