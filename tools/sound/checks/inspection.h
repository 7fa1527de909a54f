#pragma once

#include <ostream>
#include <vector>

#include "files/sound_file.h"

namespace orvik::sound {

// Measures the decoded files, alone and piled up as the game plays them. Prints the figures and
// tells whether all of them keep their limits.
bool Inspect(const std::vector<SoundFile>& effects, const std::vector<SoundFile>& music, std::ostream& out);

}  // namespace orvik::sound
