#pragma once

#include "runner/world1.h"

namespace orvik {

// Sundown Mesa: many more enemies, of two kinds, and missiles from the start.
WorldSettings World2();
// Apple Hills: few enemies, but hardly any warning of a missile.
WorldSettings World3();
// Goblin Wood: high stones with wide gaps, flyers, and scenery in front of the hero.
WorldSettings World4();
// The Machine: platforms that rise and sink, no board and no gun, and the end of the story.
WorldSettings World5();

}  // namespace orvik
