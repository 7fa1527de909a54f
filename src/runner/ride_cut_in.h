#pragma once

#include "runner/hero.h"
#include "runner/layers.h"

namespace orvik {

// The pause before a ride. The world stands still, the hero shrinks away, Jed sweeps in on a band of streaks
// with the name of the ride, and the hero comes back.
class RideCutIn {
public:
    struct Script {
        std::string_view name;  // one of those given to the constructor
        double name_x;          // where it comes to rest
        Callback on_return;     // the hero starts to come back
        Callback on_done;       // he is back; releasing the run is up to this
    };

    // Makes the banner, unseen.
    RideCutIn(Run& run, Hero& hero, const std::vector<std::string_view>& names, double font_size);

    void Play(Script script);
    // For a death in the very step in which the cut-in began: nothing of it happens after all.
    void Abort();

    // The streaks keep moving while the world is held.
    void Scroll(double shift) { Charge.Scroll(shift); }
    void ToFront();

private:
    void BoardMove();       // the hero is gone
    void DelayBoard();      // he starts to come back
    void ChargeF();         // the streaks fade in
    void ChargeBoardF();    // Jed and the name sweep in
    void ChargeBoardoff();  // and out on the other side
    void MoveBackBoard();   // they are parked for the next ride, and the streaks fade
    void FadeStreaks(double alpha, Milliseconds time);
    // The name of the ride that is starting.
    Text& ChargeBoard() const;

    Run& run_;
    Hero& hero_;
    ParallaxLayer Charge;  // the streaks
    Handle<Image> ChargeHead;
    std::vector<Handle<Text>> names_;
    Script script_{};
    Timer next_step_;
};

}  // namespace orvik
