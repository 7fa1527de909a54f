#pragma once

#include "score/score.h"

// The five pieces, one for each world.
namespace orvik::sound {

Score SpaceMusic();
Score DesertMusic();
Score CountryMusic();
Score WoodMusic();
Score MachineMusic();

}  // namespace orvik::sound
