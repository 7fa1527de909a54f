/*
 * Ties SDL objects to owning pointers and gives pictures one common pixel layout, with helpers to
 * create and address such surfaces.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace orvik {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// Owns one of SDL's objects.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// All pictures are held as 0xAARRGGBB, with straight alpha.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// The result is null if SDL cannot create the surface.
inline SdlPtr<SDL_Surface> MakeSurface(int width, int height) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
}

// Works only for surfaces with four bytes to a pixel. The pitch is in bytes and may exceed the
// width, so rows must be reached through it.
inline Uint32* PixelRow(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

}  // namespace orvik
