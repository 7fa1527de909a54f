#pragma once

#include <vector>

#include "app/stores/value_store.h"

namespace orvik {

inline constexpr int kPairCount = 30;
inline constexpr int kWorldCount = 5;

// Stores named by a stem and a number, such as "shoe1" to "shoe30", and indexed by that number.
class StoreFamily {
public:
    StoreFamily(Files& documents, const std::string& stem, int first, int last);

    ValueStore& operator[](int number) { return stores_.at(number - first_); }
    auto begin() { return stores_.begin(); }
    auto end() { return stores_.end(); }
    void DefaultToZero();

private:
    int first_;
    std::vector<ValueStore> stores_;
};

// All saved progress but the best distances, in the order in which it is read.
struct Stores {
    explicit Stores(Files& documents);

    std::vector<ValueStore*> All();

    ValueStore basementNum;  // the RouteCode: where the router leads next
    ValueStore money;        // the coin balance
    ValueStore dist;         // metres run in all worlds together
    ValueStore talkOver;     // 1 once the opening story has been entered
    ValueStore talkOver2;    // 1 once the story of world 5 has been entered
    ValueStore killed;       // enemies destroyed in all worlds together
    StoreFamily shoe;        // whether each pair, 1 to 30, is owned or worn
    ValueStore eggbox;       // 1 once the hidden egg box has been found
    StoreFamily World;       // worlds 2 to 5: 1 once the world before was run far enough
    StoreFamily WorldP;      // worlds 2 to 5: 1 once paid for
    ValueStore shoeChange;   // the worn pair's number minus 1
    ValueStore muteSound;    // 1 while the worlds' music is off
};

}  // namespace orvik
