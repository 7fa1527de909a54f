#pragma once

#include "runner/object_queue.h"
#include "runner/threat.h"

namespace orvik {

// Warns of a threat and launches it, one at a time. An alert sign blinks at the hero's height; after its
// delay the threat sets off from behind it, and the sign flies ahead unseen. When the sign has left the
// screen the next alert may start.
class ThreatCycle {
public:
    explicit ThreatCycle(Run& run, Callback on_launch = {});

    // Keeps the place of the next alert ahead of the hero.
    void Follow(Vec2 hero) { AlertMarker = hero + Vec2{run_.stage.W - 100, 0}; }
    // One chance for an alert to start.
    void Roll();
    void CleanUp();

    Threat& InFlight() const { return *threat_; }
    // Makes the cycle lose track of an alert that is showing, so that CallOff does not stop its launch.
    void ForgetAlert() { AtomOn = false; }
    // At the end of a run: takes down the alert that is known to be showing, and stops its launch.
    void CallOff();

private:
    void StartAlert(const ThreatBand& band);
    void LaunchMissile(double speed);
    void RearmMissile();

    Run& run_;
    Callback on_launch_;
    std::unique_ptr<Threat> threat_;
    ObjectQueue<> AlertQueue;
    Vec2 AlertMarker;
    int MissilePick = 0;  // the highest draw lets an alert start, and is kept until one has run its course
    bool MissileArmed = true;
    // An alert is showing. In most worlds the previous threat clears this as it leaves the screen, so a
    // launch can still come after the run has ended.
    bool AtomOn = false;
    Timer launch_;
};

}  // namespace orvik
