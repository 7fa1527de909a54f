/*
 * Puts together what a scene is made of: a tree of groups, timers, tweens, a physics world and
 * music. Step drives them in a fixed order. Touches and taps go to the objects found under the
 * point, front to back, until one reports the event handled. A leaving scene gets PlayOut in place
 * of Step, which only keeps tweens and sprites moving.
 */
#include "engine/scene.h"

#include <utility>

#include "engine/engine.h"

namespace orvik {
namespace {

void CallAll(const std::vector<Callback>& callbacks) {
    for (const Callback& callback : callbacks) callback();
}

}  // namespace

// The group added second is drawn in front of the first.
Scene::Scene(Engine& engine)
    : engine_(engine),
      top_(std::make_shared<Group>(engine.GetDevice().pictures, engine.Now())),
      root_(top_->AddGroup()),
      above_root_(top_->AddGroup()) {}

// Handles may outlive the scene, so the objects give up their bodies while the world is still there.
Scene::~Scene() {
    top_->Remove();
}

Physics& Scene::World() {
    if (!world_) world_ = std::make_unique<Physics>();
    return *world_;
}

const StageMetrics& Scene::Stage() const {
    return engine_.Stage();
}

Steps Scene::Now() const {
    return engine_.Now();
}

Random& Scene::Chance() {
    return engine_.Chance();
}

Timer Scene::After(Milliseconds delay, Callback callback) {
    return Every(delay, std::move(callback), 1);
}

Timer Scene::Every(Milliseconds period, Callback callback, int firings) {
    return timers_.Start(Now(), period, firings, std::move(callback));
}

Timer Scene::OnFrame(Callback listener) {
    // Kept apart from timers_ so that Step can fire these last, after physics has moved the
    // objects.
    return frame_listeners_.Start(Now(), 0ms, Timers::kForever, std::move(listener));
}

void Scene::Tween(DisplayObject& object, const TweenGoal& goal, Milliseconds time, Callback completion) {
    tweens_.Start(Now(), object, goal, time, std::move(completion));
}

void Scene::PlaySound(Sound effect, std::optional<Milliseconds> limit) {
    engine_.GetDevice().audio.Play(effect, limit);
}

void Scene::PlayMusic(Sound stream) {
    music_ = stream;
    engine_.GetDevice().audio.PlayLooped(stream);
}

void Scene::StopMusic() {
    // The exchange forgets the stream, so a second call does nothing.
    if (const auto stream = std::exchange(music_, std::nullopt)) engine_.GetDevice().audio.Stop(*stream);
}

void Scene::ShowScene(std::string_view name, Effect effect) {
    engine_.ShowScene(name, effect);
}

// Found before any listener runs, so that what a listener reveals does not take the same event.
std::vector<Handle<DisplayObject>> Scene::ObjectsUnder(Vec2 at) const {
    std::vector<Handle<DisplayObject>> found;
    top_->FindUnder(at, found);
    return found;
}

void Scene::DeliverTouch(const Touch& touch) {
    // The handles keep the objects alive through the loop; one that a listener removes has lost
    // its own listeners and lets the event pass.
    for (const auto& object : ObjectsUnder(touch.at))
        if (object->DeliverTouch(touch)) break;
}

void Scene::DeliverTap(Vec2 at) {
    // Copied before the objects hear of the tap, so a listener they add waits for the next one.
    // These run even if an object has handled the tap.
    const std::vector<Callback> listeners = tap_listeners_;
    for (const auto& object : ObjectsUnder(at))
        if (object->DeliverTap(at)) break;
    CallAll(listeners);
}

void Scene::Step() {
    timers_.Fire(Now());

    // Gathered first and called after each walk, since a callback may start tweens or change the
    // groups being walked.
    std::vector<Callback> completions, sequence_ends;
    tweens_.Advance(Now(), completions);
    CallAll(completions);
    top_->Animate(sequence_ends);
    CallAll(sequence_ends);

    if (world_) world_->Step();
    frame_listeners_.Fire(Now());
}

void Scene::PlayOut() {
    // Dropped on return, so completions and sequence ends of a leaving scene do not run.
    std::vector<Callback> unheard;
    tweens_.Advance(Now(), unheard);
    top_->Animate(unheard);
}

}  // namespace orvik
