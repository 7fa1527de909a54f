#pragma once

#include "kit/cartoon.h"
#include "kit/gallery.h"

namespace art::menus {

using namespace cartoon;

// The studio's mark and name.
void AddStudio(Gallery& gallery);
// The game's title and its shine.
void AddTitle(Gallery& gallery);
// The round-cornered keys of the title menu and the credits.
void AddIcons(Gallery& gallery);
// The pale boxes that the friends speak in.
void AddSpeechBoxes(Gallery& gallery);

}  // namespace art::menus
