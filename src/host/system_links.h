#pragma once

#include "engine/device.h"

namespace orvik {

// Hands an address to the desktop's opener, xdg-open, which finds the browser or the mail program. What the
// opener says goes nowhere; when it fails, the console gets one line of the game's own instead.
class SystemLinks : public Links {
public:
    explicit SystemLinks(Console& console) : console_(console) {}

    void Open(std::string_view url) override;

private:
    Console& console_;
};

}  // namespace orvik
