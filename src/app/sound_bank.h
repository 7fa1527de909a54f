/*
 * Loads the game's audio as a side effect of construction: each member's initializer calls the
 * audio device. Effects are loaded as sounds and music as streams, and the results stay constant
 * from then on.
 */
#pragma once

#include <array>

#include "app/stores/stores.h"
#include "engine/device.h"

namespace orvik {

// Every effect and every piece of music, loaded once at start-up.
class SoundBank {
    // Must stay the first member. Members are initialized in the order of their declaration, and
    // all the loading below goes through this reference.
    Audio& audio_;

public:
    explicit SoundBank(Audio& audio) : audio_(audio) {}

    const Sound CameraSFX = audio_.LoadSound("camera.wav");
    const Sound JumpSFX = audio_.LoadSound("jump.wav");
    const Sound BatterySFX = audio_.LoadSound("battery.wav");
    const Sound CoinSFX = audio_.LoadSound("coin.mp3");
    const Sound ExplosionSFX = audio_.LoadSound("explosion.wav");
    const Sound MeteorSFX = audio_.LoadSound("meteor.wav");  // a launch
    const Sound AlertSFX = audio_.LoadSound("alert.wav");
    const Sound Warp2SFX = audio_.LoadSound("warp2.wav");  // the hero returns
    const Sound Warp3SFX = audio_.LoadSound("warp3.wav");  // the hero vanishes
    const Sound ZapSFX = audio_.LoadSound("zap.wav");
    const Sound ImpactSFX = audio_.LoadSound("impact.mp3");
    const Sound ShotgunSFX = audio_.LoadSound("shotgun.mp3");
    const Sound RegisterSFX = audio_.LoadSound("cashregister.wav");

    // The music of world 1 to 5.
    Sound MusicLvl(int world) const { return music_.at(world - 1); }

private:
    // The order is that of the worlds: MusicLvl(3) takes index 2, "mario.mp3". A world outside 1
    // to 5 makes at() throw.
    const std::array<Sound, kWorldCount> music_{
        audio_.LoadStream("musiclvl1.mp3"), audio_.LoadStream("river.mp3"), audio_.LoadStream("mario.mp3"),
        audio_.LoadStream("ancienthills.mp3"), audio_.LoadStream("binary.mp3")};
};

}  // namespace orvik
