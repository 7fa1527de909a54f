#pragma once

#include "kit/cartoon.h"
#include "kit/gallery.h"

namespace art::effects {

using namespace cartoon;

// Fire, smoke and speed.
void AddBlasts(Gallery& gallery);
// The coin and the battery.
void AddPickups(Gallery& gallery);
// Warnings and control hints.
void AddSigns(Gallery& gallery);
// The atoms and the tear in space of the test levels.
void AddAnomalies(Gallery& gallery);

}  // namespace art::effects
