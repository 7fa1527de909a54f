#pragma once

#include "runner/hover_board.h"

namespace orvik {

// The gun: it fires only from the board, one unseen bullet at a time, as far as the middle of the stage.
class Shotgun {
public:
    // Acts on what a bullet has touched, and tells whether that was a target.
    using HitListener = std::function<bool(Tag touched)>;

    Shotgun(Run& run, Hero& hero, const HoverBoard& board, const Sequence& shooting, HitListener on_hit)
        : run_(run), hero_(hero), board_(board), shooting_(shooting), on_hit_(std::move(on_hit)) {}

    // A touch on the gun's area.
    void GunShoot(const Touch& touch);
    void CleanUp();

private:
    void BulletColl(ContactPhase phase, const DisplayObject& other);
    void Reload();

    Run& run_;
    Hero& hero_;
    const HoverBoard& board_;
    const Sequence& shooting_;
    HitListener on_hit_;
    Handle<Rect> Bullet;  // false while the gun is ready
};

}  // namespace orvik
