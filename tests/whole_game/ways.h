#pragma once

#include "support/run_harness.h"

// The ways through the game, as a player knows them. All of them go by taps and by waiting.
namespace orvik {

// The scene of world 1 to 5.
std::string RunOf(int world);
bool IsRun(std::string_view scene);

// Does the one thing that leads on from the current scene towards the title: reads on in a story, takes the
// way back, or lets a run come to its end and taps the panel away. Then it waits a little.
void MoveOn(Harness& game);
// Moves on until that scene shows, and tells whether it did within ten minutes.
bool MoveOnTo(Harness& game, std::string_view scene);

// Waits for a text to be ready, and taps it.
void Choose(Harness& game, std::string_view text);
// Waits for the rows of world select, and taps one.
void ChooseWorld(Harness& game, int world);

}  // namespace orvik
