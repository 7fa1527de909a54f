#pragma once

#include "kit/gallery.h"

namespace art::portraits {

// Orvik and Jed as they talk in the story scenes and the menus.
void AddStoryPortraits(Gallery& gallery);
// Jed calling in during a run.
void AddRadioCalls(Gallery& gallery);
// The three collectors whom the game recommends.
void AddCollectors(Gallery& gallery);
// The picture of the title menu.
void AddCover(Gallery& gallery);

}  // namespace art::portraits
