#pragma once

#include "look.h"

namespace orvik {

// Carries out one line. A bad one changes nothing and answers {"error": why}.
Json Execute(Harness& game, const std::string& line);

}  // namespace orvik
