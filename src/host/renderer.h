#pragma once

#include "engine/engine.h"
#include "host/painter.h"

namespace orvik {

// Draws what an engine shows, scene effects included, on the whole of an SDL renderer's output. With a
// graphics card the picture is painted at a whole number of pixels to the stage unit and smoothed only over
// what remains. Without one it is painted in memory straight at the window's size, every texel a block of
// whole pixels, which is sharper and costs a fraction of SDL's stretching.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, PictureFiles& pictures);

    // `overlay` goes on top of the scenes and takes no part in their effects.
    void Draw(const Engine& engine, const DrawList& overlay = {});
    const Textures& GetTextures() const { return textures_; }

private:
    // A texture of the painted picture's size to paint on, made anew when that size changes.
    SDL_Texture* Canvas(SdlPtr<SDL_Texture>& canvas);
    void Clear(SDL_Texture* target);
    void PaintScene(const Scene& scene, int serial, SDL_Texture* target);
    // Paints the effect or the scene that the engine shows, whichever path paints them, and lets go of the
    // pictures that neither scene still shown uses. Tells whether there was anything to paint.
    template <typename OnTransition, typename OnScene>
    bool PaintShown(const Engine& engine, OnTransition paint_transition, OnScene paint_current);
    void PaintTransition(const Engine& engine, SDL_Texture* target);
    void DrawInMemory(const Engine& engine, const DrawList& overlay, SDL_Point output);
    // Blackens what lies beside the stage, or the stage itself.
    void ClearBars(const PixelView& onto) const;
    void BlackenStage(const PixelView& onto) const;
    void PaintSceneInMemory(const Scene& scene, int serial, const PixelView& onto);
    void PaintTransitionInMemory(const Engine& engine, const PixelView& onto);

    SDL_Renderer& renderer_;
    bool accelerated_;
    Textures textures_;
    Painter painter_;
    DrawList list_;
    int zoom_ = 1;
    SDL_Point size_{};
    SdlPtr<SDL_Texture> screen_canvas_, scene_canvas_;
    // In memory: the screen as it is shown, and a scene's picture while an effect lasts.
    SdlPtr<SDL_Texture> screen_pixels_;
    Pixels scene_pixels_;
    double exact_zoom_ = 1;
    SDL_Rect area_{};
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
