#pragma once

#include <map>

#include "app/app.h"
#include "app/router/route_code.h"

namespace orvik {

// Shows "Loading...." for a moment, then the scene that the route code names. For a code that it has no
// route for, it waits for ever.
class Router : public GameScene {
public:
    using Routes = std::map<RouteCode, std::string_view>;

    Router(App& owner, Milliseconds wait, Routes routes);

private:
    void ChangeScen();

    Routes routes_;
    Handle<Text> Loadit;
};

// Rebuilds world select or a basement room after a change, and leads on from the stories.
class BasementReload : public Router {
public:
    explicit BasementReload(App& owner);
};

}  // namespace orvik
