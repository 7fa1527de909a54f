#pragma once

#include <map>
#include <vector>

#include "engine/draw_list.h"
#include "host/picture_files.h"
#include "host/pixels.h"

namespace orvik {

// A part of a picture that is either wholly opaque or has to be blended.
struct Patch {
    SDL_Rect area;
    bool opaque;
};

// A picture that is ready to draw. Positions are in pixels of the whole file.
struct Texture {
    SdlPtr<SDL_Texture> pixels;  // holds only the rows that have something in them; null if none has
    Pixels in_memory;            // the same rows, instead, when the textures are kept in memory
    int width = 0, height = 0;
    int first_row = 0, rows = 0;
    std::vector<Patch> patches;  // everything but the clear areas
};

// The font at one size, resampled by area so that its strokes are equally thick at any size.
struct GlyphSheet {
    SdlPtr<SDL_Texture> pixels;
    Pixels in_memory;
    int side = 0;  // of a glyph, in pixels

    SDL_Rect AreaOf(int character) const;
};

// Loads pictures and glyph sheets when they are first drawn, and keeps them while a scene on screen uses
// them: as SDL's textures, or in memory for painting without a graphics card. Glyph sheets are also made for
// one zoom, and are kept only while that zoom and a text size in use still need them.
class Textures {
public:
    Textures(SDL_Renderer& renderer, PictureFiles& files, bool in_memory = false)
        : renderer_(renderer), files_(files), in_memory_(in_memory) {}

    bool InMemory() const { return in_memory_; }

    const Texture& Picture(std::string_view file);
    // In memory, loads at once every picture that the list shows and that is not loaded yet, on two cores.
    void Preload(const DrawList& list);
    // The font for text of this size, at the zoom painted at.
    const GlyphSheet& Glyphs(std::string_view font, double size);
    // What is asked for from now on is painted at this many pixels to the stage unit. At a change, the
    // glyph sheets that no text size in use needs at the new zoom go before the new frame makes its own, so
    // that resizing a window keeps no more than its largest size needs.
    void PaintAt(double zoom);
    // The pixels of the glyph sheets kept.
    std::size_t GlyphBytes() const;

    // What is asked for from now on is used by the scene of this serial number.
    void UseFor(int scene) { scene_ = scene; }
    // Frees what no scene from this one on has used.
    void DropBefore(int scene);

private:
    template <class T>
    struct Kept {
        T item;
        int last_scene;
    };

    SDL_Renderer& renderer_;
    PictureFiles& files_;
    bool in_memory_;
    int scene_ = 0;
    double zoom_ = 1;
    std::map<std::string, Kept<Texture>, std::less<>> pictures_;
    std::map<int, Kept<GlyphSheet>> glyphs_;  // by side
    std::map<double, int> text_sizes_;        // of the texts shown, and the last scene to show each
};

}  // namespace orvik
