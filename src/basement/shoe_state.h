#pragma once

#include <optional>

#include "app/stores/stores.h"

namespace orvik {

inline constexpr int kStartingPair = 1;  // owned from the start, and never sold
inline constexpr int kEggPair = 30;      // hidden, and on offer in both rooms

enum class ShoeState { NotOwned, Owned, Worn };

// Nothing if the pair's store holds a number that the game never writes.
std::optional<ShoeState> StateOf(Stores& stores, int pair);
// Whether the pair is owned or worn.
bool Owns(Stores& stores, int pair);

// Makes this pair the only worn one of both rooms, and the one that the hero runs in.
void WearShoe(Stores& stores, int pair);

}  // namespace orvik
