#pragma once

#include "app/ad_helpers.h"
#include "app/config.h"
#include "app/sound_bank.h"
#include "app/stores/stores.h"
#include "engine/engine.h"

namespace orvik {

// Everything that the scenes of one game share. Making it is the game's start-up: it sets up the adverts,
// loads the sounds and reads the stores, which it writes back at every life-cycle event but the start.
class App {
public:
    App(Device& host, BuildSettings build, Size screen_pixels, std::uint64_t seed);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Shows the first scene and sends the start event.
    void Start(std::string_view first_scene);

    Device& device;
    const BuildSettings settings;
    AdHelpers ads;
    SoundBank sounds;
    Stores stores;
    bool loggedIntoGC = false;  // signed in to the leaderboards
    Engine engine;              // last, so that its scenes end before anything they use

private:
    void SignIn();
};

// A scene of this game.
class GameScene : public Scene {
public:
    explicit GameScene(App& owner) : Scene(owner.engine), app(owner) {}

    App& app;
};

}  // namespace orvik
