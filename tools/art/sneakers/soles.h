#pragma once

#include "sneakers/part.h"

// The kinds of sole. `wall` is the midsole, and `tread` the outsole under it.
namespace art::sneakers {

// A stitched rubber cup, as on a court shoe.
Sole CupSole(const Material& wall, Color tread);
// A band of rubber tape with a pinstripe and a ribbed toe bumper.
Sole TapedSole(const Material& wall, Color stripe, Color bumper);
// A runner's foam, with a wedge under the heel and a studded tread that curls over the toe.
Sole WedgeSole(Color wall, Color wedge, Color tread);
// A row of gel portholes that shrink toward the toe.
Sole BubbleSole(const Material& wall, Color gel, Color tread);
// Deep blocks for loose ground.
Sole LugSole(const Material& wall, Color tread);
// Three thick layers that roll over each other.
Sole WaveSole(Color top, Color middle, Color tread);
// A thin plate on round cushions.
Sole PodSole(Color plate, const Material& pods);
// Coils under the heel.
Sole SpringSole(const Material& wall, Color coil, Color tread);
// Teeth that lean backward.
Sole SawSole(const Material& wall, const Material& teeth);
// Tall and flat, in layers like a cake.
Sole PlatformSole(const Material& wall, Color filling, Color tread);
// Heel and forefoot apart, their walls climbing the upper, with a bridge under the arch.
Sole SplitSole(const Material& wall, Color bridge, Color tread);
// Thin leather with a stacked heel.
Sole HeeledSole(Color welt, Color heel);
// A strip of light runs around it.
Sole LitSole(const Material& wall, const Print& light);
// Soft and puffed, like cloud or slime.
Sole CloudSole(const Material& puffs, Color tread);
// The peppered white of a fried egg, with a crisp edge.
Sole FriedSole();
// Wheels inside a belt.
Sole TrackSole(Color belt, Color wheel, Color hub);

}  // namespace art::sneakers
