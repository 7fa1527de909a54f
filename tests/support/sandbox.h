#pragma once

#include "support/harness.h"

namespace orvik {

// An engine without the game. It shows the empty scene "first", and knows "second" and "third".
class Sandbox {
    Harness lender_;  // of a device

public:
    explicit Sandbox(Size screen = {480, 320}) : engine(lender_.app.device, StageFor(screen), 1) {
        for (const char* name : {"first", "second", "third"})
            engine.AddScene(name, [this] { return std::make_unique<Scene>(engine); });
        engine.ShowScene("first", Effect::Crossfade);
    }

    Scene& Current() const { return *engine.CurrentScene(); }
    Group& Root() const { return Current().Root(); }
    const std::vector<std::string>& ConsoleLines() const { return lender_.ConsoleLines(); }

    void Step(int steps = 1) {
        while (steps-- > 0) engine.Step();
    }
    // A finger comes down and is lifted within the next step, which is then run.
    void Swipe(Vec2 from, Vec2 to) {
        engine.Input({0, TouchPhase::Began, from});
        engine.Input({0, TouchPhase::Ended, to});
        Step();
    }
    void Tap(Vec2 at) { Swipe(at, at); }

    // A callback that adds `what` and the number of the step to the log, as in "timer@30".
    Callback Note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(engine.Now().count())); };
    }

    std::vector<std::string> log;
    Engine engine;
};

}  // namespace orvik
