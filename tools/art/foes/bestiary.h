#pragma once

#include "kit/gallery.h"

namespace art::foes {

// World 1: the one-eyed spaceman and his saucer.
void AddAliens(Gallery& gallery);
// World 2: the ape-man and his big brother.
void AddApes(Gallery& gallery);
// World 3: armoured beetles, walking and flying, and the rocket.
void AddBeetles(Gallery& gallery);
void AddRocket(Gallery& gallery);
// World 4: the goblin with the lantern and his winged cousin.
void AddGoblins(Gallery& gallery);
// World 5: the bugs in the machine.
void AddGlitches(Gallery& gallery);

}  // namespace art::foes
