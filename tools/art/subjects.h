#pragma once

#include "kit/gallery.h"

namespace art {

// Each subject has a folder of its own and adds its pictures to the gallery.
void AddHero(Gallery& gallery);
void AddSneakers(Gallery& gallery);
void AddBasement(Gallery& gallery);
void AddPortraits(Gallery& gallery);
void AddMenus(Gallery& gallery);
void AddEffects(Gallery& gallery);
void AddFoes(Gallery& gallery);
void AddWorld1(Gallery& gallery);
void AddWorld2(Gallery& gallery);
void AddWorld3(Gallery& gallery);
void AddWorld4(Gallery& gallery);
void AddWorld5(Gallery& gallery);
// The game's icon for the desktop.
void AddIcon(Gallery& gallery);

}  // namespace art
