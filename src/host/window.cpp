#include "host/window.h"

#include <stdexcept>
#include <string>

namespace orvik {
namespace {

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("cannot open a window: " + why);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself, SDL settles for a driver that shows nothing. Wayland complains aloud when it is tried
    // without the folder that its sockets are in.
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(std::string("there is no display (") + SDL_GetError() + ")");
}

Window::Window(const char* title, Size size)
    : window_(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) Fail(SDL_GetError());
    SDL_StopTextInput();
}

SDL_Point Window::GetSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace orvik
