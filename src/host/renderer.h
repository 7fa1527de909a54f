#pragma once

#include "engine/engine.h"
#include "host/painter.h"

namespace orvik {

// Draws what an engine shows, scene effects included, on the whole of an SDL renderer's output. The picture
// is always painted at a whole number of pixels to the stage unit and smoothed only over what remains, so
// the art stays sharp and even in a window of any size.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, PictureFiles& pictures);

    // `overlay` goes on top of the scenes and takes no part in their effects.
    void Draw(const Engine& engine, const DrawList& overlay = {});

private:
    // A texture of the painted picture's size to paint on, made anew when that size changes.
    SDL_Texture* Canvas(SdlPtr<SDL_Texture>& canvas);
    void Clear(SDL_Texture* target);
    void PaintScene(const Scene& scene, int serial, SDL_Texture* target);
    void PaintTransition(const Engine& engine, SDL_Texture* target);

    SDL_Renderer& renderer_;
    bool accelerated_;
    Textures textures_;
    Painter painter_;
    DrawList list_;
    int zoom_ = 1;
    SDL_Point size_{};
    SdlPtr<SDL_Texture> screen_canvas_, scene_canvas_;
};

// A renderer that needs no window: SDL's software renderer on a surface.
class Offscreen {
public:
    Offscreen(PictureFiles& pictures, int width, int height);

    // The picture is valid until the next call.
    SDL_Surface& Draw(const Engine& engine, const DrawList& overlay = {});

private:
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> software_;
    Renderer renderer_;
};

}  // namespace orvik
