#pragma once

#include <vector>

#include "sneakers/material.h"

// The patterns that sneakers are printed with.
namespace art::sneakers {

using Dyes = std::vector<Color>;

// Chips of the inks, about `size` across, scattered over a ground.
Print Speckles(Color ground, const Dyes& inks, double size, double spacing);
// Short sticks lying every way.
Print Sprinkles(Color ground, const Dyes& inks);
// The dyes over and over, each stripe one `step` from the last.
Print Stripes(const Dyes& dyes, Point step);
// From the first dye to the last, woven together where they meet.
Print Fade(const Dyes& dyes, Point from, Point to);
// Clouds that swirl through the dyes.
Print Clouds(const Dyes& dyes, double size);
// The dyes in rings around a hot spot.
Print Heat(const Dyes& dyes, Point hottest, double reach);
Print Checks(Color first, Color second, double size);
Print Plaid(Color ground, Color band, Color thread);
// The height lines of a map.
Print Contours(Color ground, Color line);
Print Tabby(Color fur, Color stripe);
Print Daisies(Color ground, Color petal, Color heart);
// Plates in the given dyes with veins between them; a vein has a bright core.
Print Shards(const Dyes& plates, Color vein, Color core, double vein_width);

}  // namespace art::sneakers
