/*
 * Translates between a pair's state and the number in its store. Reading and writing share the
 * table in SavedStates, so the two cannot drift apart.
 */
#include "basement/shoe_state.h"

namespace orvik {
namespace {

struct SavedState {
    ShoeState state;
    int number;
};

// A missing store reads as 0, so the starting pair counts differently: a new game has it on.
std::vector<SavedState> SavedStates(int pair) {
    if (pair == kStartingPair) return {{ShoeState::Worn, 0}, {ShoeState::Owned, 2}};
    return {{ShoeState::NotOwned, 0}, {ShoeState::Owned, 1}, {ShoeState::Worn, 2}};
}

void SetState(Stores& stores, int pair, ShoeState state) {
    for (const SavedState& saved : SavedStates(pair))
        if (saved.state == state) stores.shoe[pair].Set(saved.number);
}

}  // namespace

std::optional<ShoeState> StateOf(Stores& stores, int pair) {
    for (const SavedState& saved : SavedStates(pair))
        if (stores.shoe[pair].Get() == saved.number) return saved.state;
    return std::nullopt;
}

bool Owns(Stores& stores, int pair) {
    // An unknown number counts as not owned, so the padlock stays.
    return StateOf(stores, pair).value_or(ShoeState::NotOwned) != ShoeState::NotOwned;
}

void WearShoe(Stores& stores, int pair) {
    // All owned pairs are set back first; done after the next step, this would take the new pair
    // off again. Going from pair 1 to pair 5 stores 2 for both: owned for pair 1, worn for pair 5.
    // The shoeChange value becomes 4, as it counts from 0.
    for (int other = 1; other <= kPairCount; ++other)
        if (other == kStartingPair || Owns(stores, other)) SetState(stores, other, ShoeState::Owned);
    SetState(stores, pair, ShoeState::Worn);
    stores.shoeChange.Set(pair - 1);
}

}  // namespace orvik
