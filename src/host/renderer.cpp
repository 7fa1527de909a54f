/*
 * Turns the state of an engine into one finished frame. Draw takes one of two paths, chosen at
 * construction: with a graphics card, scenes go onto textures at a whole zoom and are then scaled
 * to the output; without one, they are written into a locked streaming texture at the output's own
 * size. Both paths share PaintShown, which also lets go of old pictures, and FrameOf, which
 * describes an effect at one moment. The zoom, size and area that Draw or DrawInMemory stores in
 * members are read by the painting methods, so they must be set before those run.
 */
#include "host/renderer.h"

#include <malloc.h>

#include <numbers>

#include "host/viewport.h"

namespace orvik {
namespace {

constexpr int kLargestZoom = 8;
constexpr Uint32 kBlackPixel = 0xff000000;

// `info` starts zeroed, so a failed query leaves no flags set and the renderer counts as
// unaccelerated.
bool IsAccelerated(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

// Once glibc has freed a large block, it makes blocks up to that size in its heap, and it gives back what is
// freed there only from the heap's top, and only once that is twice as large.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Expects a share from 0 to 1, as the cast would wrap anything larger. A half gives 127.5, which
// rounds to 128.
Uint8 ToByte(double share) {
    return static_cast<Uint8>(std::lround(share * 255));
}

// How an effect lays the two scenes together at one moment: which of them goes on the picture laid on top,
// what lies beneath it, how opaque it is and how much of its width shows.
struct EffectFrame {
    bool current_on_top = true;   // else the leaving scene
    bool leaving_beneath = true;  // else black
    double opacity = 1;
    double width_share = 1;  // less while a flip turns the card
};

// A crossfade lays the current scene over the leaving one, ever more opaque. The other effects
// pass through black: at a progress of 0.25 the leaving scene shows at opacity 0.5, at 0.75 the
// current one does. A flip at 0.25 narrows to cos(45°), about 0.71 of the width, and replaces the
// opacity with about 0.85.
EffectFrame FrameOf(Effect effect, double progress) {
    EffectFrame frame{.opacity = progress};
    if (effect != Effect::Crossfade)
        frame = {.current_on_top = progress >= 0.5,
                 .leaving_beneath = false,
                 .opacity = std::abs(1 - 2 * progress)};
    if (effect == Effect::Flip) {
        frame.width_share = std::abs(std::cos(progress * std::numbers::pi));
        frame.opacity = (1 + frame.width_share) / 2;
    }
    return frame;
}

}  // namespace

// The members are initialized in the order of their declaration: `accelerated_` must come before
// `textures_`, which reads it, and `textures_` before `painter_`.
Renderer::Renderer(SDL_Renderer& renderer, PictureFiles& pictures)
    : renderer_(renderer),
      accelerated_(IsAccelerated(renderer)),
      textures_(renderer, pictures, !accelerated_),
      painter_(renderer, textures_) {}

// A leaving scene's pictures are kept until its effect ends. The current scene marks what it uses as it is
// painted, so only then can the rest go.
template <typename OnTransition, typename OnScene>
bool Renderer::PaintShown(const Engine& engine, OnTransition paint_transition, OnScene paint_current) {
    // With a serial of 7, an effect keeps what scenes 6 and 7 have used, and a scene shown alone
    // keeps only what was marked with 7.
    if (engine.CurrentTransition()) {
        textures_.DropBefore(engine.SceneSerial() - 1);
        paint_transition();
    } else if (engine.CurrentScene()) {
        paint_current();
        textures_.DropBefore(engine.SceneSerial());
    } else {
        return false;
    }
    return true;
}

void Renderer::Draw(const Engine& engine, const DrawList& overlay) {
    const StageMetrics& stage = engine.Stage();
    SDL_Point output{};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    if (!accelerated_) return DrawInMemory(engine, overlay, output);
    const Viewport viewport(stage, output.x, output.y);

    // Painting large and shrinking looks best.
    const double zoom = std::ceil(viewport.Scale() - 0.01);
    // The 0.01 taken off keeps a scale such as 2.005 at zoom 2, while 2.3 goes up to 3 and is
    // shrunk at the end. Beyond the largest zoom, the final copy enlarges instead.
    zoom_ = std::clamp(static_cast<int>(zoom), 1, kLargestZoom);
    size_ = {static_cast<int>(std::lround(stage.AW * zoom_)),
             static_cast<int>(std::lround(stage.AH * zoom_))};
    // `size_` has to be set by now, as Canvas reads it. When it equals the output, the null target
    // stands for the output itself and the final copy is skipped.
    SDL_Texture* target = size_.x == output.x && size_.y == output.y ? nullptr : Canvas(screen_canvas_);

    PaintShown(
        engine, [&] { PaintTransition(engine, target); },
        [&] { PaintScene(*engine.CurrentScene(), engine.SceneSerial(), target); });
    // No target is passed here: the overlay lands on whichever one was set last, which after a
    // scene or an effect is `target`.
    painter_.Paint(overlay, stage, zoom_);

    if (target) {
        // Switches back to the output and blackens it, so that whatever the viewport's area leaves
        // uncovered is black.
        Clear(nullptr);
        SDL_RenderCopy(&renderer_, target, nullptr, &viewport.Area());
    }
}

SDL_Texture* Renderer::Canvas(SdlPtr<SDL_Texture>& canvas) {
    SDL_Point size{};
    if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &size.x, &size.y);
    // Without a canvas the size stays 0 by 0, so the first call creates one too.
    if (size.x != size_.x || size.y != size_.y) {
        canvas.reset();  // first, as below
        canvas.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size_.x,
                                       size_.y));
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
    }
    return canvas.get();
}

// Also makes `target` the one that all later painting goes to, null being the output.
void Renderer::Clear(SDL_Texture* target) {
    SDL_SetRenderTarget(&renderer_, target);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

// The list is shared by both scenes of an effect, so it is emptied before each. The serial must be
// handed over before painting, since pictures are marked with it as they are fetched.
void Renderer::PaintScene(const Scene& scene, int serial, SDL_Texture* target) {
    Clear(target);
    list_.clear();
    scene.Draw(list_);
    textures_.UseFor(serial);
    painter_.Paint(list_, scene.Stage(), zoom_);
}

void Renderer::PaintTransition(const Engine& engine, SDL_Texture* target) {
    const Engine::Transition& transition = *engine.CurrentTransition();
    const double progress = Progress(engine.Now() - transition.started, Engine::kEffectTime);
    const auto paint_leaving = [&](SDL_Texture* on) {
        PaintScene(*transition.leaving, engine.SceneSerial() - 1, on);
    };
    const auto paint_current = [&](SDL_Texture* on) {
        PaintScene(*engine.CurrentScene(), engine.SceneSerial(), on);
    };

    const EffectFrame frame = FrameOf(transition.effect, progress);
    SDL_Texture* picture = Canvas(scene_canvas_);
    // The upper picture is painted first, on its own canvas. What lies beneath comes second, which
    // leaves `target` selected for the copy that joins them.
    frame.current_on_top ? paint_current(picture) : paint_leaving(picture);
    frame.leaving_beneath ? paint_leaving(target) : Clear(target);
    // Narrows the picture about its middle: at a width of 1136 and a share of 0.5 it is 568 wide
    // and begins at 284.
    SDL_Rect area{0, 0, static_cast<int>(size_.x * frame.width_share), size_.y};
    area.x = (size_.x - area.w) / 2;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(picture, ToByte(frame.opacity));
    if (area.w > 0) SDL_RenderCopy(&renderer_, picture, nullptr, &area);
}

void Renderer::DrawInMemory(const Engine& engine, const DrawList& overlay, SDL_Point output) {
    const StageMetrics& stage = engine.Stage();
    const Viewport viewport(stage, output.x, output.y);
    exact_zoom_ = viewport.Scale();
    area_ = viewport.Area();

    SDL_Point size{};
    if (screen_pixels_) SDL_QueryTexture(screen_pixels_.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != output.x || size.y != output.y) {
        // The old one goes first, or a growing window would hold two screens at once. A window that was once
        // large would otherwise stay tens of megabytes larger after it shrank, and resizing is rare enough to
        // give back all that is free each time.
        screen_pixels_.reset();
        GiveBackFreedMemory();
        screen_pixels_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                               SDL_TEXTUREACCESS_STREAMING, output.x, output.y));
        SDL_SetTextureBlendMode(screen_pixels_.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // The locked memory need not hold the last frame, so every pixel has to be written anew: the
    // bars first, then the stage by a scene, an effect or plain black.
    if (!screen_pixels_ || SDL_LockTexture(screen_pixels_.get(), nullptr, &pixels, &pitch) != 0) return;
    // SDL counts the pitch in bytes, PixelView in pixels of four bytes.
    const PixelView screen{static_cast<Uint32*>(pixels), output.x, output.y, pitch / 4};

    ClearBars(screen);
    const bool painted = PaintShown(
        engine, [&] { PaintTransitionInMemory(engine, screen); },
        [&] { PaintSceneInMemory(*engine.CurrentScene(), engine.SceneSerial(), screen); });
    if (!painted) BlackenStage(screen);
    // Frees the effect's window-sized picture as soon as no effect runs.
    if (!engine.CurrentTransition()) scene_pixels_ = {};
    painter_.Paint(overlay, stage, exact_zoom_, {area_.x, area_.y}, screen);

    SDL_UnlockTexture(screen_pixels_.get());
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, screen_pixels_.get(), nullptr, nullptr);
}

// Leaves the stage's own pixels alone. With a stage 800 wide at 100 in a window of 1000, a row
// gets black in columns 0 to 99 and 900 to 999.
void Renderer::ClearBars(const PixelView& onto) const {
    const int right = area_.x + area_.w, bottom = area_.y + area_.h;
    for (int y = 0; y < onto.height; ++y) {
        Uint32* row = onto.Row(y);
        if (y < area_.y || y >= bottom) {
            std::fill_n(row, onto.width, kBlackPixel);
        } else {
            std::fill_n(row, std::max(0, area_.x), kBlackPixel);
            if (right < onto.width) std::fill_n(row + right, onto.width - right, kBlackPixel);
        }
    }
}

// Without a source the stroke fills with its tint, and the default axes put texel `i` at pixel
// `i`, so `from` names screen pixels directly.
void Renderer::BlackenStage(const PixelView& onto) const {
    Paint(onto, area_, {.from = area_, .tint = kBlackPixel, .blended = false});
}

void Renderer::PaintSceneInMemory(const Scene& scene, int serial, const PixelView& onto) {
    list_.clear();
    scene.Draw(list_);
    textures_.UseFor(serial);
    painter_.Paint(list_, scene.Stage(), exact_zoom_, {area_.x, area_.y}, onto, true);
}

void Renderer::PaintTransitionInMemory(const Engine& engine, const PixelView& onto) {
    const Engine::Transition& transition = *engine.CurrentTransition();
    const double progress = Progress(engine.Now() - transition.started, Engine::kEffectTime);
    // The picture is as large as the window, not the stage, so that a scene is painted at the same
    // `area_` on either view. It is kept from frame to frame while the effect lasts.
    if (scene_pixels_.Width() != onto.width || scene_pixels_.Height() != onto.height)
        scene_pixels_ = Pixels(onto.width, onto.height);
    const PixelView picture = scene_pixels_.View();
    const auto paint_leaving = [&](const PixelView& on) {
        PaintSceneInMemory(*transition.leaving, engine.SceneSerial() - 1, on);
    };
    const auto paint_current = [&](const PixelView& on) {
        PaintSceneInMemory(*engine.CurrentScene(), engine.SceneSerial(), on);
    };

    const EffectFrame frame = FrameOf(transition.effect, progress);
    frame.current_on_top ? paint_current(picture) : paint_leaving(picture);
    frame.leaving_beneath ? paint_leaving(onto) : BlackenStage(onto);
    SDL_Rect shown = area_;
    shown.w = static_cast<int>(area_.w * frame.width_share);
    shown.x = area_.x + (area_.w - shown.w) / 2;
    // A flip seen edge-on shows only the black beneath. Returning here also keeps an empty stage
    // from reaching the division below.
    if (shown.w <= 0) return;
    const double step = 1.0 * shown.w / area_.w;
    // The start is set so that texel `area_.x` falls on `shown.x`. For a stage 800 wide at 100,
    // shown at half width, the step is 0.5 and the start 250: texel 100 lands on 300 and the end,
    // 900, on 700. The white tint leaves colours as they are and only its alpha, the opacity,
    // counts.
    Paint(onto, area_,
          {.source = &scene_pixels_,
           .from = area_,
           .x = {shown.x - area_.x * step, step},
           .y = {0, 1},
           .tint = Uint32{ToByte(frame.opacity)} << 24 | 0xffffff});
}

// Each member is built from the one before, so their declared order matters; it also destroys the
// renderers before the surface they draw on.
Offscreen::Offscreen(PictureFiles& pictures, int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      software_(SDL_CreateSoftwareRenderer(surface_.get())),
      renderer_(*software_, pictures) {}

SDL_Surface& Offscreen::Draw(const Engine& engine, const DrawList& overlay) {
    renderer_.Draw(engine, overlay);
    // SDL may queue drawing commands, so they are carried out before the surface is handed over.
    SDL_RenderFlush(software_.get());
    return *surface_;
}

}  // namespace orvik
