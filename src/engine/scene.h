#pragma once

#include <memory>
#include <optional>

#include "engine/group.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/tweens.h"

namespace orvik {

class Engine;

// How one scene gives way to the next.
enum class Effect {
    Crossfade,  // the two pictures blend
    Fade,       // through black
    Flip        // like a card being turned
};

// One screen of the game. It owns its objects, bodies, timers, tweens, listeners and music, and they end
// with it: a scene needs no clean-up code, and its callbacks can capture `this`.
class Scene {
public:
    explicit Scene(Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    // The scene group, and a second one in front of it that does not move with it.
    Group& Root() const { return *root_; }
    Group& AboveRoot() const { return *above_root_; }
    // The world of rigid bodies, made when first asked for.
    Physics& World();

    const StageMetrics& Stage() const;
    Steps Now() const;
    Random& Chance();

    Timer After(Milliseconds delay, Callback callback);
    Timer Every(Milliseconds period, Callback callback, int firings = Timers::kForever);
    // Called at the end of every step, after the physics.
    Timer OnFrame(Callback listener);
    // Hears every tap on the screen, whatever it hit.
    void OnAnyTap(Callback listener) { tap_listeners_.push_back(std::move(listener)); }

    void Tween(DisplayObject& object, const TweenGoal& goal, Milliseconds time, Callback completion = {});

    // Effects play on when the scene is left; its music does not.
    void PlaySound(Sound effect, std::optional<Milliseconds> limit = {});
    void PlayMusic(Sound stream);
    void StopMusic();

    // Takes effect at the end of the step. The first request of a step wins.
    void ShowScene(std::string_view name, Effect effect);

    void Draw(DrawList& list) const { top_->Draw(list); }
    int TimerCount() const { return timers_.Count(); }
    int TweenCount() const { return tweens_.Count(); }
    int BodyCount() const { return world_ ? world_->BodyCount() : 0; }

private:
    friend class Engine;

    void DeliverTouch(const Touch& touch);
    void DeliverTap(Vec2 at);
    std::vector<Handle<DisplayObject>> ObjectsUnder(Vec2 at) const;
    void Step();
    // For a scene that has been left: its tweens and sprites play out, but nothing is called.
    void PlayOut();

    Engine& engine_;
    std::unique_ptr<Physics> world_;
    Handle<Group> top_, root_, above_root_;
    Timers timers_, frame_listeners_;
    Tweens tweens_;
    std::vector<Callback> tap_listeners_;
    std::optional<Sound> music_;
};

}  // namespace orvik
