#pragma once

#include "engine/geometry.h"
#include "host/sdl.h"

namespace orvik {

// The resizable window that stands in for the phone's screen. Throws if there is no display.
class Window {
public:
    Window(const char* title, Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer& GetRenderer() const { return *renderer_; }
    // In the units of mouse events, which on a HiDPI display are not pixels.
    SDL_Point GetSize() const;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace orvik
