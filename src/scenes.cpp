/*
 * One constant table ties each scene name to a function that builds the scene. Registration, the
 * list of names and the name check all read that table, so a new row serves all three.
 */
#include "scenes.h"

#include <algorithm>
#include <stdexcept>

#include "app/logo.h"
#include "app/router/router.h"
#include "basement/basement.h"
#include "basement/basement_change.h"
#include "menus/credit.h"
#include "menus/follow.h"
#include "menus/level_select.h"
#include "menus/menu.h"
#include "menus/talk_scene.h"
#include "menus/wallpaper.h"
#include "runner/runner_scene.h"
#include "vehicles/bounce.h"
#include "vehicles/level1.h"
#include "vehicles/level2.h"
#include "vehicles/level3.h"
#include "worlds/worlds.h"

namespace orvik {
namespace {

// Builds a scene from the app and from what each of `Describe` returns.
template <class SceneType, auto... Describe>
std::unique_ptr<Scene> Make(App& app) {
    // The describing functions run anew for each scene built, so every RunnerScene gets fresh
    // settings. With none given, as for Menu, the constructor receives the app alone.
    return std::make_unique<SceneType>(app, Describe()...);
}

struct NamedScene {
    std::string_view name;
    // A plain function pointer, which lets the table be constexpr; each Make instantiation
    // converts to it.
    std::unique_ptr<Scene> (*make)(App&);
};

constexpr NamedScene kScenes[] = {
    {"logo", Make<Logo>},
    {"basementReload", Make<BasementReload>},

    // Menus and stories
    {"menu", Make<Menu>},
    {"credit", Make<Credit>},
    {"follow", Make<Follow>},
    {"wallpaper", Make<Wallpaper>},
    {"levelselect", Make<LevelSelect>},
    {"talk", Make<TalkScene, Talk>},
    {"talkFinal1", Make<TalkScene, TalkFinal1>},
    {"talkFinal2", Make<TalkScene, TalkFinal2>},

    // The basement
    {"basement", Make<Basement, Room1>},
    {"basement2", Make<Basement, Room2>},
    {"basementChange", Make<BasementChange>},

    // The worlds
    {"game", Make<RunnerScene, World1>},
    {"game2", Make<RunnerScene, World2>},
    {"game3", Make<RunnerScene, World3>},
    {"game4", Make<RunnerScene, World4>},
    {"game5", Make<RunnerScene, World5>},

    // The test levels and the way out of them
    {"Code for Vehicle and Other Stuff.game1", Make<TestLevel1>},
    {"Code for Vehicle and Other Stuff.game2", Make<TestLevel2>},
    {"Code for Vehicle and Other Stuff.game3", Make<TestLevel3>},
    {"fake", Make<Bounce>},
};

}  // namespace

// The views point into string literals, so they stay valid after the vector is gone. The order is
// the table's.
std::vector<std::string_view> SceneNames() {
    std::vector<std::string_view> names;
    for (const NamedScene& scene : kScenes) names.push_back(scene.name);
    return names;
}

void CheckSceneName(std::string_view name) {
    // The match is exact and minds case: "game" is found, while "Game" throws.
    if (std::ranges::find(kScenes, name, &NamedScene::name) == std::end(kScenes))
        throw std::invalid_argument("there is no scene named \"" + std::string(name) + "\"");
}

void AddScenes(App& app) {
    // This hands over a maker rather than a finished scene. The maker keeps a reference to the
    // app, which must therefore outlive it, and its own copy of the function pointer.
    for (const NamedScene& scene : kScenes)
        app.engine.AddScene(std::string(scene.name), [&app, make = scene.make] { return make(app); });
}

}  // namespace orvik
