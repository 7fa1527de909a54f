#pragma once

#include "app/router/router.h"

namespace orvik {

// The way from one room to the other. The route code names the room that was left.
class BasementChange : public Router {
public:
    explicit BasementChange(App& owner);
};

}  // namespace orvik
