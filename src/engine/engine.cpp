/*
 * Advances the game step by step and swaps its scenes. Touches wait in a queue until Step passes
 * them through Fingers to the current scene. A requested scene is built once that scene has
 * finished its step, and the old one plays on in the transition until the effect time is over.
 */
#include "engine/engine.h"

#include <utility>

namespace orvik {

Engine::Engine(Device& device, const StageMetrics& stage, std::uint64_t seed)
    : device_(device), stage_(stage), chance_(seed) {}

void Engine::AddScene(std::string name, SceneMaker make) {
    makers_[std::move(name)] = std::move(make);
}

void Engine::ShowScene(std::string_view name, Effect effect) {
    if (!makers_.contains(name)) return device_.console.Print("There is no scene named " + std::string(name));
    if (request_) return;
    request_ = Request{std::string(name), effect};
    if (scene_serial_ == 0) ChangeScene();
}

void Engine::OnLifeCycle(std::function<void(LifeCycle)> listener) {
    life_cycle_listeners_.push_back(std::move(listener));
}

void Engine::Send(LifeCycle event) {
    for (const auto& listener : life_cycle_listeners_) listener(event);
}

void Engine::Step() {
    ++now_;
    if (!current_) return;
    DeliverInput();
    current_->Step();
    if (transition_) transition_->leaving->PlayOut();
    if (transition_ && now_ - transition_->started >= kEffectTime) transition_.reset();
    if (request_) ChangeScene();
}

// A scene that has asked to be left takes no more input, even within the same step.
void Engine::DeliverInput() {
    for (const Touch& touch : std::exchange(touches_, {})) {
        // Follow sees the touch even once a scene is requested, so that the fingers held down stay
        // known.
        const Fingers::Verdict verdict = fingers_.Follow(touch);
        if (verdict != Fingers::Verdict::Ignored && !request_) current_->DeliverTouch(touch);
        if (verdict == Fingers::Verdict::Tap && !request_) current_->DeliverTap(touch.at);
    }
}

void Engine::ChangeScene() {
    // Taken out first, so that a request made while the new scene is being built is kept for the
    // next step.
    const Request request = *std::exchange(request_, std::nullopt);
    if (current_) {
        current_->StopMusic();
        transition_ = Transition{std::move(current_), request.effect, now_};
    }
    fingers_.ForgetTaps();
    scene_name_ = request.name;
    // Raised before the maker runs: at 0, a ShowScene call from inside it would start building
    // another scene at once.
    ++scene_serial_;
    current_ = makers_.at(request.name)();
}

}  // namespace orvik
