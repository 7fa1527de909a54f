#pragma once

#include "app/app.h"

namespace orvik {

// The splash: the studio's mark fades in, holds, fades to black and gives way to the title menu after
// 3500 ms. It takes no input.
class Logo : public GameScene {
public:
    explicit Logo(App& owner);
};

}  // namespace orvik
