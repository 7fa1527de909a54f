/*
 * Prints console lines to standard error, which does not hold them in a buffer.
 */
#pragma once

#include <iostream>

#include "engine/device.h"

namespace orvik {

class StandardErrorConsole : public Console {
public:
    void Print(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace orvik
