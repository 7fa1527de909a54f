#pragma once

#include "runner/world_settings.h"

namespace orvik {

// Deep space. The other worlds start from these values and say where they differ.
WorldSettings World1();

}  // namespace orvik
