#pragma once

#include "runner/run.h"

namespace orvik {

// The things of one kind that fly at the hero after an alert.
class Threat {
public:
    virtual ~Threat() = default;

    virtual void Launch(Vec2 at, Vec2 velocity) = 0;
    // A bullet has hit one; the oldest pays for it.
    virtual void Shoot() = 0;
    // The hero has touched a deadly part of one.
    virtual void Strike(DisplayObject& part) { part.SetVisible(false); }
    // The hero has touched the stomp line of one, if they have any.
    virtual void Stomp(DisplayObject& /*stomp_line*/) {}
    // Tells whether anything that counts as the threat has just left the screen.
    virtual bool CleanUp() = 0;
};

}  // namespace orvik
