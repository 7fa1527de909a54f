#pragma once

#include "engine/draw_list.h"
#include "engine/stage.h"
#include "host/textures.h"

namespace orvik {

// Paints a draw list at a whole number of pixels to the stage unit. It plans from front to back and leaves
// out whatever is clear, off the screen or behind something opaque, which is what lets seven layers
// scroll without a graphics card.
class Painter {
public:
    Painter(SDL_Renderer& renderer, Textures& textures) : renderer_(renderer), textures_(textures) {}

    // Paints over what the current render target holds.
    void Paint(const DrawList& list, const StageMetrics& stage, int zoom);

private:
    // One call to SDL. Without a texture it fills.
    struct Stroke {
        SDL_Texture* texture = nullptr;
        SDL_Rect from{}, to{};
        SDL_Color color{};
        bool blended = true;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };

    // Maps a picture's pixels to blocks of whole pixels of the screen.
    struct Grid {
        SDL_Point origin, block;

        SDL_Rect ToScreen(const SDL_Rect& area) const;
        SDL_Rect Touching(const SDL_Rect& on_screen) const;
        SDL_Rect Within(const SDL_Rect& on_screen) const;
    };

    SDL_Rect ScreenArea(const Quad& quad) const;
    void PlanFill(const Quad& quad);
    void PlanGlyph(const Quad& quad);
    void PlanPicture(const Quad& quad);
    // Plans a quad in one piece, at any size and angle.
    void PlanWhole(const Quad& quad, SDL_Texture* texture, const SDL_Rect& from);
    // Plans the parts of `stroke.from` that can be seen.
    void PlanUncovered(Stroke stroke, const Grid& grid, std::size_t first_cover, std::size_t end_cover);
    void Execute(const Stroke& stroke);

    SDL_Renderer& renderer_;
    Textures& textures_;
    SdlPtr<SDL_Texture> white_;
    Vec2 origin_;
    int zoom_ = 1;
    SDL_Rect screen_{};
    std::vector<Stroke> strokes_;
    std::vector<SDL_Rect> covers_;  // large opaque areas of the screen, planned so far
};

}  // namespace orvik
