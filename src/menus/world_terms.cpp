/*
 * Keeps the price and the required distance of each locked world in one table, from which Jed's
 * sentences and the price check both draw, so the two cannot disagree.
 */
#include "menus/world_terms.h"

#include <array>
#include <cmath>

#include "engine/text.h"

namespace orvik {
namespace {

using std::to_string;

struct Terms {
    int price;
    int metres;  // in the world before
};

const Terms& TermsOf(int world) {
    static constexpr std::array<Terms, 4> kTerms{{{5000, 2000}, {10000, 2500}, {15000, 2500}, {20000, 2500}}};
    // World 2 reads entry 0 and world 5 entry 3. World 1 gives -1, which turns into a huge index,
    // so at() throws; world 6 throws as well.
    return kTerms.at(world - kFirstLockedWorld);
}

}  // namespace

int LevelP(int world) {
    return TermsOf(world).price;
}

std::string ComJ(int world) {
    return "Hey Orvik you need " + to_string(LevelP(world)) + " gold\ncoins and travel " +
           to_string(TermsOf(world).metres) + "m from\nworld " + to_string(world - 1) +
           " to produce sufficient\nenergy for this world.";
}

// The empty rows at the end leave room for the answers.
std::string ComJE(int world) {
    return "Hey Orvik do you want to spend " + to_string(LevelP(world)) + "\ngold coins to unlock world " +
           to_string(world) + "?\n\n";
}

std::string ComJNE(int world, double money) {
    // Rounded up so that the sum named is enough: with 4200.5 of 5000 coins, 799.5 are missing and
    // Jed asks for 800.
    return "Hey Orvik you only need " + WholeNumber(std::ceil(LevelP(world) - money)) +
           " gold\ncoins to purchase world " + to_string(world) +
           " to\nproduce sufficient energy for\nthis world.";
}

}  // namespace orvik
