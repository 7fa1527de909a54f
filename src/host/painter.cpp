/*
 * Turns a draw list into strokes and carries them out, either through the SDL renderer or on
 * pixels in memory. Plan walks the list from front to back, so that large opaque areas, kept in
 * `covers_`, can be cut out of whatever lies behind them. The strokes are then painted in reverse,
 * back to front. Plan also sets the zoom, origin, corner and visible area that the other planning
 * methods read, and `memory_` must be set before it, since it decides how they round and which
 * source they prepare.
 */
#include "host/painter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/shapes.h"

namespace orvik {
namespace {

// In square stage units. Below it, cutting a picture up or cutting around it costs more than it saves.
constexpr int kWorthCutting = 64 * 64;

// Halves go up on both sides of zero (-0.5 becomes 0), so a moving edge takes even steps as it
// crosses it. The clamp keeps the cast within the range of int.
int Round(double value) {
    constexpr double kFarOffScreen = 1e7;
    return static_cast<int>(std::floor(std::clamp(value, -kFarOffScreen, kFarOffScreen) + 0.5));
}

SDL_Rect FromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

// Areas that do not meet give a width or height of zero or less, which SDL_RectEmpty reports as
// empty.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return FromEdges(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.x + a.w, b.x + b.w),
                     std::min(a.y + a.h, b.y + b.h));
}

SDL_Color ColorOf(const Quad& quad) {
    const auto byte = [](double share) {
        return static_cast<Uint8>(Round(std::clamp(share, 0.0, 1.0) * 255));
    };
    return {byte(quad.color.r), byte(quad.color.g), byte(quad.color.b), byte(quad.alpha)};
}

}  // namespace

SDL_Rect Painter::Grid::ToScreen(const SDL_Rect& area) const {
    return FromEdges(x.Edge(area.x), y.Edge(area.y), x.Edge(area.x + area.w), y.Edge(area.y + area.h));
}

// Rounds outwards to whole texels, for finding what must be drawn.
SDL_Rect Painter::Grid::Touching(const SDL_Rect& on_screen) const {
    return FromEdges(x.LastEdgeUpTo(on_screen.x), y.LastEdgeUpTo(on_screen.y),
                     x.FirstEdgeFrom(on_screen.x + on_screen.w), y.FirstEdgeFrom(on_screen.y + on_screen.h));
}

// Rounds inwards to whole texels, for finding what may be left out: a texel that is only partly
// covered is not counted. The result may be empty.
SDL_Rect Painter::Grid::Within(const SDL_Rect& on_screen) const {
    return FromEdges(x.FirstEdgeFrom(on_screen.x), y.FirstEdgeFrom(on_screen.y),
                     x.LastEdgeUpTo(on_screen.x + on_screen.w), y.LastEdgeUpTo(on_screen.y + on_screen.h));
}

void Painter::Paint(const DrawList& list, const StageMetrics& stage, int zoom) {
    // Without a memory target, planning uses textures and whole-pixel sizes.
    memory_.reset();
    constexpr int kAnySize = 1 << 20;
    Plan(list, stage, zoom, {0, 0}, {0, 0, kAnySize, kAnySize});
    for (const Stroke& stroke : strokes_ | std::views::reverse) Execute(stroke);
}

void Painter::Paint(const DrawList& list, const StageMetrics& stage, double zoom, SDL_Point corner,
                    const PixelView& onto, bool on_black) {
    memory_ = onto;
    textures_.Preload(list);
    Plan(list, stage, zoom, corner, {0, 0, onto.width, onto.height});
    // Black goes only where nothing opaque is going to be painted.
    if (on_black)
        PlanUncovered({.from = screen_, .color = {0, 0, 0, 255}, .blended = false}, {}, 0, covers_.size());
    // Black was planned last, so in this reversed order it comes first and lies beneath
    // everything.
    in_memory_.clear();
    for (const Stroke& stroke : strokes_ | std::views::reverse) in_memory_.push_back(InMemory(stroke));
    orvik::Paint(*memory_, screen_, in_memory_);
}

void Painter::Plan(const DrawList& list, const StageMetrics& stage, double zoom, SDL_Point corner,
                   const SDL_Rect& target) {
    origin_ = stage.Origin();
    zoom_ = zoom;
    textures_.PaintAt(zoom);
    corner_ = corner;
    screen_ = Overlap({corner.x, corner.y, Round(stage.AW * zoom), Round(stage.AH * zoom)}, target);
    strokes_.clear();
    covers_.clear();
    // The last quad of the list is the frontmost, and must be planned first to hide parts of the
    // others.
    for (const Quad& quad : list | std::views::reverse) {
        if (quad.alpha <= kUnseenAlpha) continue;
        switch (quad.fill) {
            case Quad::Fill::Color: PlanFill(quad); break;
            case Quad::Fill::Picture: PlanPicture(quad); break;
            case Quad::Fill::Glyph: PlanGlyph(quad); break;
        }
    }
}

// The result is relative to `corner_`. A quad's position is its centre, and a negative scale
// counts by its size alone, since mirroring is left to the stroke's flip.
Painter::Unrounded Painter::Place(const Quad& quad) const {
    const double width = quad.size.width * std::abs(quad.place.scale.x) * zoom_;
    const double height = quad.size.height * std::abs(quad.place.scale.y) * zoom_;
    const Vec2 centre = (quad.place.at - origin_) * zoom_;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Size and corner are rounded apart, so that a moving picture keeps its size.
SDL_Rect Painter::ScreenArea(const Quad& quad) const {
    const Unrounded area = Place(quad);
    return {corner_.x + Round(area.left), corner_.y + Round(area.top), Round(area.width), Round(area.height)};
}

// Every edge is rounded by itself, so that pictures laid side by side meet without a seam at any zoom. At
// a whole number of pixels to the texel this is the same as rounding the corner and the size apart.
Painter::Grid Painter::GridOf(const Quad& quad, const SDL_Rect& from) const {
    const Unrounded area = Place(quad);
    const double step_x = area.width / from.w, step_y = area.height / from.h;
    return {{corner_.x + area.left - from.x * step_x, step_x},
            {corner_.y + area.top - from.y * step_y, step_y}};
}

void Painter::PlanFill(const Quad& quad) {
    if (quad.place.rotation == 0) {
        // A fill has no texels, so its `from` is already in screen pixels, cut to the visible
        // area. With an alpha of 1 it can become a cover.
        const Stroke fill{
            .from = Overlap(ScreenArea(quad), screen_), .color = ColorOf(quad), .blended = quad.alpha < 1};
        return PlanUncovered(fill, {}, 0, covers_.size());
    }
    // SDL can turn only textures.
    if (memory_ && white_pixels_.Empty()) {
        white_pixels_ = Pixels(1, 1);
        *white_pixels_.Row(0) = 0xffffffff;
    } else if (!memory_ && !white_) {
        const Uint32 pixel = 0xffffffff;
        white_.reset(SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
        SDL_UpdateTexture(white_.get(), nullptr, &pixel, sizeof pixel);
    }
    // White multiplied by the quad's colour is that colour, so one white texel serves every turned
    // fill.
    PlanWhole(quad, white_.get(), &white_pixels_, {0, 0, 1, 1}, false);
}

void Painter::PlanGlyph(const Quad& quad) {
    const GlyphSheet& glyphs = textures_.Glyphs(quad.file, quad.size.height);
    PlanWhole(quad, glyphs.pixels.get(), &glyphs.in_memory, glyphs.AreaOf(quad.frame), false);
}

void Painter::PlanPicture(const Quad& quad) {
    const Texture& texture = textures_.Picture(quad.file);
    if (texture.rows == 0) return;
    // Frames lie side by side. At least one texel keeps the remainder below from dividing by zero.
    const int width = std::max(1, texture.width / quad.frames);
    const SDL_Rect frame{quad.frame * width, 0, width, texture.rows};
    const SDL_Rect area = ScreenArea(quad);
    if (area.w <= 0 || area.h <= 0) return;

    const bool upright = quad.place.rotation == 0 && quad.place.scale.x > 0 && quad.place.scale.y > 0;
    // SDL draws a part of a picture just as it draws that part of the whole only at a whole number of pixels
    // to the texel. In memory, every part is laid on the texels of the whole.
    const bool whole_blocks = memory_ || (area.w % width == 0 && area.h % texture.height == 0);
    if (!upright || !whole_blocks || quad.size.width * quad.size.height < kWorthCutting) {
        // Only `rows` rows of the picture's full height are stored, starting at `first_row`, so
        // the quad shrinks to them and its centre shifts. With a height of 100 for 50 texels,
        // first row 10 and 20 rows, the new height is 40 and the shift 20 + (40 - 100) / 2 = -10.
        // ToParent carries that shift through the quad's own placement.
        const double row_height = quad.size.height / texture.height;
        Quad rows = quad;
        rows.size.height = texture.rows * row_height;
        rows.place.at = quad.place.ToParent(
            {0, texture.first_row * row_height + (rows.size.height - quad.size.height) / 2});
        return PlanWhole(rows, texture.pixels.get(), &texture.in_memory, frame, true);
    }

    // Stored row 0 is row `first_row` of the picture; starting the frame at minus that many rows
    // puts it at its true height on the screen.
    const Grid grid = GridOf(quad, {frame.x, -texture.first_row, width, texture.height});
    const SDL_Rect shown = Overlap(frame, grid.Touching(screen_));
    if (SDL_RectEmpty(&shown)) return;
    // Counted before the loop, so that patches are cut by the quads in front but not by each
    // other.
    const std::size_t covers_in_front = covers_.size();
    for (Patch patch : texture.patches) {
        // Patches are measured in the whole picture, but strokes read from the stored rows.
        // Patches of other frames miss `shown`, come out empty and are dropped.
        patch.area.y -= texture.first_row;
        PlanUncovered({.texture = texture.pixels.get(),
                       .pixels = &texture.in_memory,
                       .x = grid.x,
                       .y = grid.y,
                       .from = Overlap(patch.area, shown),
                       .color = ColorOf(quad),
                       .blended = !patch.opaque || quad.alpha < 1},
                      grid, 0, covers_in_front);
    }
}

// Plans one uncut stroke, for turned, mirrored, small or unevenly scaled quads and for glyphs. It
// is blended and never becomes a cover.
void Painter::PlanWhole(const Quad& quad, SDL_Texture* texture, const Pixels* pixels, const SDL_Rect& from,
                        bool on_texels) {
    const SDL_Rect rounded = ScreenArea(quad);
    if (SDL_RectEmpty(&rounded)) return;
    const double step_x = 1.0 * rounded.w / from.w, step_y = 1.0 * rounded.h / from.h;
    // Pictures in memory keep their unrounded grid, so that neighbours meet; everything else is
    // stretched over the rounded area.
    const Grid grid = memory_ && on_texels ? GridOf(quad, from)
                                           : Grid{{rounded.x - from.x * step_x, step_x},
                                                  {rounded.y - from.y * step_y, step_y}};
    const SDL_Rect to = memory_ ? grid.ToScreen(from) : rounded;
    // A generous margin for turning about the centre: a 30 by 40 area reaches at most 25 from its
    // centre, well inside the 55 and 60 allowed here. It only serves to skip what cannot be seen.
    const int swing = quad.place.rotation == 0 ? 0 : std::max(to.w, to.h);
    const SDL_Rect reach{to.x - swing, to.y - swing, to.w + 2 * swing, to.h + 2 * swing};
    if (SDL_RectEmpty(&to) || !SDL_HasIntersection(&reach, &screen_)) return;
    const int flip =
        (quad.place.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.place.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    strokes_.push_back({texture, pixels, grid.x, grid.y, from, to, ColorOf(quad), true, quad.place.rotation,
                        static_cast<SDL_RendererFlip>(flip)});
}

// Cuts the stroke around the first cover that hides part of it, then takes each remaining piece on
// to the later covers; a piece that passes them all becomes a stroke. Pieces add to `covers_`
// meanwhile, so covers are reached by index and the end is fixed by the caller.
void Painter::PlanUncovered(Stroke stroke, const Grid& grid, std::size_t first_cover, std::size_t end_cover) {
    const SDL_Rect area = stroke.from;
    if (SDL_RectEmpty(&area)) return;
    for (std::size_t cover = first_cover; cover < end_cover; ++cover) {
        const SDL_Rect hidden = Overlap(area, grid.Within(covers_[cover]));
        if (SDL_RectEmpty(&hidden)) continue;
        const int right = area.x + area.w, bottom = area.y + area.h;
        // The strips above, left, right and below do not overlap, so nothing blended is painted
        // twice. Hiding 40 by 50 at (20, 30) in a 100 by 100 area leaves 100 by 30, 20 by 50, 40
        // by 50 and 100 by 20. Empty strips end at the next call.
        for (const SDL_Rect& rest : {FromEdges(area.x, area.y, right, hidden.y),
                                     FromEdges(area.x, hidden.y, hidden.x, hidden.y + hidden.h),
                                     FromEdges(hidden.x + hidden.w, hidden.y, right, hidden.y + hidden.h),
                                     FromEdges(area.x, hidden.y + hidden.h, right, bottom)}) {
            stroke.from = rest;
            PlanUncovered(stroke, grid, cover + 1, end_cover);
        }
        return;
    }
    stroke.to = grid.ToScreen(area);
    strokes_.push_back(stroke);
    // The threshold is in stage units, so it grows with the square of the zoom: at zoom 2 a cover
    // needs 16384 pixels. Blended strokes let what is behind show through and cannot hide it.
    if (!stroke.blended && stroke.to.w * stroke.to.h >= kWorthCutting * zoom_ * zoom_)
        covers_.push_back(stroke.to);
}

void Painter::Execute(const Stroke& stroke) {
    const SDL_BlendMode mode = stroke.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const auto [r, g, b, a] = stroke.color;
    if (!stroke.texture) {
        SDL_SetRenderDrawBlendMode(&renderer_, mode);
        SDL_SetRenderDrawColor(&renderer_, r, g, b, a);
        SDL_RenderFillRect(&renderer_, &stroke.to);
        return;
    }
    // These settings stay with the texture, which other strokes may share, so each stroke sets
    // them all again.
    SDL_SetTextureBlendMode(stroke.texture, mode);
    SDL_SetTextureColorMod(stroke.texture, r, g, b);
    SDL_SetTextureAlphaMod(stroke.texture, a);
    // Without a given centre, SDL turns the copy about the middle of `to`.
    SDL_RenderCopyEx(&renderer_, stroke.texture, &stroke.from, &stroke.to, stroke.angle, nullptr,
                     stroke.flip);
}

// The tint is packed as alpha, red, green, blue from the top byte down, so opaque red is
// 0xffff0000. Each byte is widened before its shift, as alpha would not fit a signed int.
PixelStroke Painter::InMemory(const Stroke& stroke) {
    const auto [r, g, b, a] = stroke.color;
    return {.source = stroke.pixels,
            .from = stroke.from,
            .x = stroke.x,
            .y = stroke.y,
            .mirror_x = (stroke.flip & SDL_FLIP_HORIZONTAL) != 0,
            .mirror_y = (stroke.flip & SDL_FLIP_VERTICAL) != 0,
            .degrees = stroke.angle,
            .tint = Uint32{a} << 24 | Uint32{r} << 16 | Uint32{g} << 8 | b,
            .blended = stroke.blended};
}

}  // namespace orvik
