/*
 * Creates the saved values under their names and lists them for saving.
 */
#include "app/stores/stores.h"

namespace orvik {

// Both ends are included: "World" from 2 to 5 makes four stores, and number 2 is at index 0.
StoreFamily::StoreFamily(Files& documents, const std::string& stem, int first, int last) : first_(first) {
    for (int number = first; number <= last; ++number)
        stores_.emplace_back(documents, stem + std::to_string(number));
}

void StoreFamily::DefaultToZero() {
    for (ValueStore& store : stores_) store.DefaultToZero();
}

Stores::Stores(Files& documents)
    : basementNum(documents, "basementNum"),
      money(documents, "money"),
      dist(documents, "dist"),
      talkOver(documents, "talkOver"),
      talkOver2(documents, "talkOver2"),
      killed(documents, "killed"),
      shoe(documents, "shoe", 1, kPairCount),
      eggbox(documents, "eggbox"),
      World(documents, "World", 2, kWorldCount),
      WorldP(documents, "WorldP", 2, kWorldCount),
      shoeChange(documents, "shoeChange"),
      muteSound(documents, "muteSound") {}

// The 47 pointers, 9 single stores and families of 30, 4 and 4, lead into this object and hold
// only while it stays in place. A new store has to be added here too, or App will not save it.
std::vector<ValueStore*> Stores::All() {
    std::vector all{&basementNum, &money,  &dist,       &talkOver, &talkOver2,
                    &killed,      &eggbox, &shoeChange, &muteSound};
    for (StoreFamily* family : {&shoe, &World, &WorldP})
        for (ValueStore& store : *family) all.push_back(&store);
    return all;
}

}  // namespace orvik
