#pragma once

#include <optional>

#include "engine/draw_list.h"
#include "engine/stage.h"
#include "host/pixels.h"
#include "host/textures.h"

namespace orvik {

// Paints a draw list. It plans from front to back and leaves out whatever is clear, off the screen or behind
// something opaque, which is what lets seven layers scroll without a graphics card.
class Painter {
public:
    Painter(SDL_Renderer& renderer, Textures& textures) : renderer_(renderer), textures_(textures) {}

    // Paints over what the current render target holds, at a whole number of pixels to the stage unit.
    void Paint(const DrawList& list, const StageMetrics& stage, int zoom);
    // Paints over pixels in memory, at any zoom, with the stage's corner at `corner`, or on black. The
    // textures must be kept in memory.
    void Paint(const DrawList& list, const StageMetrics& stage, double zoom, SDL_Point corner,
               const PixelView& onto, bool on_black = false);

private:
    // One call to SDL, or one stroke in memory. Without a texture it fills.
    struct Stroke {
        SDL_Texture* texture = nullptr;
        const Pixels* pixels = nullptr;
        Axis x, y;  // in memory, where the texels lie
        SDL_Rect from{}, to{};
        SDL_Color color{};
        bool blended = true;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };

    // Maps a picture's pixels to blocks of whole pixels of the screen.
    struct Grid {
        Axis x, y;

        SDL_Rect ToScreen(const SDL_Rect& area) const;
        SDL_Rect Touching(const SDL_Rect& on_screen) const;
        SDL_Rect Within(const SDL_Rect& on_screen) const;
    };

    // Plans within the part of `target` that the stage covers.
    void Plan(const DrawList& list, const StageMetrics& stage, double zoom, SDL_Point corner,
              const SDL_Rect& target);
    // Where a quad lies before it is rounded, in pixels from the stage's corner.
    struct Unrounded {
        double left, top, width, height;
    };
    Unrounded Place(const Quad& quad) const;
    SDL_Rect ScreenArea(const Quad& quad) const;
    // Where the texels `from` of a quad lie, at the exact place and size of the quad.
    Grid GridOf(const Quad& quad, const SDL_Rect& from) const;
    void PlanFill(const Quad& quad);
    void PlanGlyph(const Quad& quad);
    void PlanPicture(const Quad& quad);
    // Plans a quad in one piece, at any size and angle.
    // On texels, a picture's texels lie as they would if it were cut up; otherwise the quad is rounded.
    void PlanWhole(const Quad& quad, SDL_Texture* texture, const Pixels* pixels, const SDL_Rect& from,
                   bool on_texels);
    // Plans the parts of `stroke.from` that can be seen.
    void PlanUncovered(Stroke stroke, const Grid& grid, std::size_t first_cover, std::size_t end_cover);
    void Execute(const Stroke& stroke);
    static PixelStroke InMemory(const Stroke& stroke);

    SDL_Renderer& renderer_;
    Textures& textures_;
    SdlPtr<SDL_Texture> white_;
    Pixels white_pixels_;
    std::optional<PixelView> memory_;
    Vec2 origin_;
    SDL_Point corner_{};
    double zoom_ = 1;
    SDL_Rect screen_{};
    std::vector<Stroke> strokes_;
    std::vector<PixelStroke> in_memory_;
    std::vector<SDL_Rect> covers_;  // large opaque areas of the screen, planned so far
};

}  // namespace orvik
