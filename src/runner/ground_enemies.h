#pragma once

#include "runner/object_queue.h"
#include "runner/run.h"

namespace orvik {

// The usual sequences of a ground enemy: six frames of walking and one stomped, and a sheet of three shot.
EnemyKind Walker(const std::string& walk_file, double side, const std::string& shot_file, double shot_side);

// The enemies that walk on platforms. Each is a harmless sprite with two unseen lines: one on top to be
// stomped on, and a deadly one down its middle.
class GroundEnemies {
public:
    explicit GroundEnemies(Run& run) : run_(run) {}

    // Draws the kind of enemy that a new platform carries. Null if it carries none.
    const EnemyKind* DrawKind();
    // Puts one somewhere on the right half of the platform, on top of the picture.
    void PutOn(const DisplayObject& platform, const EnemyKind& kind);

    // Both act on the oldest enemy in play, by the rules of the kind that was touched.
    void Stomp(DisplayObject& stomp_line);
    void Shoot(Tag touched);

    void PauseOldest();
    void RemoveOldestSprite() { AtomQueue.RemoveOldest(); }
    void CleanUp();

private:
    // The oldest enemy plays its own kind's sequence, whichever kind was touched.
    void PlayOnOldest(std::optional<Sequence> EnemyKind::*sequence);

    Run& run_;
    ObjectQueue<Sprite> AtomQueue;       // the sprites
    ObjectQueue<> HeadQueue, SideQueue;  // the stomp lines and the side lines
};

}  // namespace orvik
