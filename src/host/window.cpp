#include "host/window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace orvik {
namespace {

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("cannot open a window: " + why);
}

// Without a graphics card, OpenGL is imitated on the processor, at nearly three times the cost of SDL's own
// software renderer.
bool IsImitated(SDL_Renderer& renderer) {
    constexpr unsigned kRendererName = 0x1f01;  // GL_RENDERER
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(kRendererName) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

// An X server that can hand a graphics card's work to its programs says so with one of these extensions.
// Without any of them OpenGL can only be imitated, and starting the imitation takes longer than all the
// rest of the game's start.
bool MayHaveGraphicsCard(SDL_Window& window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded the library already, and the game need not be linked with it.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query =
        library ? reinterpret_cast<QueryExtension>(dlsym(library, "XQueryExtension")) : nullptr;
    bool found = !query;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        found = found || query(info.info.x11.display, name, &opcode, &event, &error);
    }
    if (library) dlclose(library);
    return found;
}

SdlPtr<SDL_Renderer> MakeSoftwareRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
}

SdlPtr<SDL_Renderer> MakeRenderer(SDL_Window& window) {
    // Only X11 can show a window's pixels without OpenGL.
    const bool has_choice =
        !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (has_choice && !MayHaveGraphicsCard(window)) return MakeSoftwareRenderer(window);
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || !has_choice || !IsImitated(*renderer)) return renderer;
    renderer.reset();
    return MakeSoftwareRenderer(window);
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
    if (window_) renderer_ = MakeRenderer(*window_);
    if (!renderer_) Fail(SDL_GetError());
    SDL_StopTextInput();
}

SDL_Point Window::GetSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace orvik
