/*
 * Waits, then looks up the saved route code in a table of scenes and shows the match.
 */
#include "app/router/router.h"

namespace orvik {

Router::Router(App& owner, Milliseconds wait, Routes routes) : GameScene(owner), routes_(std::move(routes)) {
    // Zero is also the code of RouteCode::Basement.
    app.stores.basementNum.DefaultToZero();
    Loadit = Root().AddText("Loading....", {.size = 20, .at = Stage().Centre()});
    After(wait, [this] { ChangeScen(); });
}

void Router::ChangeScen() {
    // Read after the wait, so a code written in the meantime still counts. It is empty for a
    // number outside 0 to 5, and at() would throw for a code without a route.
    const std::optional<RouteCode> code = ReadRouteCode(app.stores);
    if (code && routes_.contains(*code)) ShowScene(routes_.at(*code), Effect::Crossfade);
}

BasementReload::BasementReload(App& owner)
    : Router(owner, 500ms,
             {{RouteCode::Basement, "basement"},
              {RouteCode::Basement2, "basement2"},
              {RouteCode::LevelSelect, "levelselect"},
              {RouteCode::Game, "game"},
              {RouteCode::Game5, "game5"},
              {RouteCode::Menu, "menu"}}) {}

}  // namespace orvik
