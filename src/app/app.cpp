/*
 * Joins the parts that the scenes share and ties them to the engine's life-cycle events.
 */
#include "app/app.h"

namespace orvik {

// The adverts take the member and not the parameter, which has been moved from by then, and they
// keep a reference to it.
App::App(Device& host, BuildSettings build, Size screen_pixels, std::uint64_t seed)
    : device(host),
      settings(std::move(build)),
      ads(host, settings, StageFor(screen_pixels)),
      sounds(host.audio),
      stores(host.documents),
      engine(host, StageFor(screen_pixels), seed) {
    engine.OnLifeCycle([this](LifeCycle event) {
        if (event == LifeCycle::Start) return SignIn();
        for (const ValueStore* store : stores.All()) store->Save();
    });
}

void App::Start(std::string_view first_scene) {
    engine.ShowScene(first_scene, Effect::Crossfade);
    engine.Send(LifeCycle::Start);
}

void App::SignIn() {
    if (settings.TargetStore != kAppleStore) return;
    // An event of another type counts as signed in only if it carries data.
    device.leaderboards.Init([this](const SignInEvent& event) {
        if (event.type != "showSignIn" && event.data) loggedIntoGC = true;
    });
}

}  // namespace orvik
