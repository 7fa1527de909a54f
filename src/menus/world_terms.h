#pragma once

#include <string>

namespace orvik {

// World 1 is always open. Each later one is opened by a long run in the world before it, and then by coins.
inline constexpr int kFirstLockedWorld = 2;

// A locked world's price in coins.
int LevelP(int world);

// What Jed says of a locked world: its requirement, his offer, and the coins that `money` falls short by.
std::string ComJ(int world);
std::string ComJE(int world);
std::string ComJNE(int world, double money);

}  // namespace orvik
