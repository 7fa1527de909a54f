#pragma once

#include <SDL.h>

#include "engine/device.h"

namespace orvik {

// Hands an address to the desktop's browser or mail program.
class SystemLinks : public Links {
public:
    explicit SystemLinks(Console& console) : console_(console) {}

    void Open(std::string_view url) override {
        const std::string address(url);
        if (SDL_OpenURL(address.c_str()) != 0)
            console_.Print("Cannot open " + address + ": " + SDL_GetError());
    }

private:
    Console& console_;
};

}  // namespace orvik
