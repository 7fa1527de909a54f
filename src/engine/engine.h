#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/fingers.h"
#include "engine/scene.h"

namespace orvik {

enum class LifeCycle { Start, Suspend, Resume, Open, Exit };

// Runs one game: its clock, its chance, its input and its scenes. It never sees a window or the real time;
// whoever owns it feeds it touches, steps it and draws what it shows.
class Engine {
public:
    using SceneMaker = std::function<std::unique_ptr<Scene>()>;
    static constexpr Milliseconds kEffectTime = 400ms;

    // A scene that is giving way to the current one.
    struct Transition {
        std::unique_ptr<Scene> leaving;
        Effect effect;
        Steps started;
    };

    Engine(Device& device, const StageMetrics& stage, std::uint64_t seed);

    Device& GetDevice() const { return device_; }
    const StageMetrics& Stage() const { return stage_; }
    const Steps& Now() const { return now_; }
    Random& Chance() { return chance_; }

    void AddScene(std::string name, SceneMaker make);
    // The first scene is built at once. Any other request waits for the end of the step, so the tap that
    // asked for a scene never reaches it; the first request wins. An unknown name is a console line.
    void ShowScene(std::string_view name, Effect effect);
    // Null before the first scene.
    Scene* CurrentScene() const { return current_.get(); }
    const std::string& SceneName() const { return scene_name_; }
    // Grows by one with every scene that is built.
    int SceneSerial() const { return scene_serial_; }
    const std::optional<Transition>& CurrentTransition() const { return transition_; }

    void EnableMultitouch() { fingers_.EnableMultitouch(); }
    // The touch is delivered at the start of the next step.
    void Input(const Touch& touch) { touches_.push_back(touch); }

    void OnLifeCycle(std::function<void(LifeCycle)> listener);
    void Send(LifeCycle event);

    // Input, timers, tweens, sprites, physics with its contacts, frame listeners, then the scene change.
    void Step();

private:
    struct Request {
        std::string name;
        Effect effect;
    };

    void DeliverInput();
    void ChangeScene();

    Device& device_;
    StageMetrics stage_;
    Steps now_{};
    Random chance_;
    Fingers fingers_;
    std::vector<Touch> touches_;
    std::vector<std::function<void(LifeCycle)>> life_cycle_listeners_;
    std::map<std::string, SceneMaker, std::less<>> makers_;
    std::optional<Request> request_;
    std::string scene_name_;
    int scene_serial_ = 0;
    std::unique_ptr<Scene> current_;
    std::optional<Transition> transition_;
};

}  // namespace orvik
