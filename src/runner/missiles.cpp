/*
 * Launches missiles, each with an exhaust flash that has the same velocity but waits in a queue of
 * its own. A shot removes the oldest missile or turns it into a harmless explosion, while a strike
 * on the hero also drops the oldest flash. What is left goes once it has passed the left edge.
 */
#include "runner/missiles.h"

#include "runner/hero_sheets.h"
#include "runner/object_queue.h"
#include "runner/threat.h"

namespace orvik {
namespace {

class MissileThreat : public Threat {
public:
    MissileThreat(Run& run, MissileDef def) : run_(run), def_(std::move(def)) {}

    void Launch(Vec2 at, Vec2 velocity) override {
        const Handle<DisplayObject> missile = AddPicture(at);
        run_.AddSensor(*missile, Tag::Missile, velocity, def_.radius);
        MissileQueue.Append(missile);

        const Sequence flash{
            "Flash", {"atomlight.png", def_.flash_size, 3}, Frames(1, 3), 300ms, Loop::Forever};
        const Handle<Sprite> MissileFlash = run_.root.AddSprite(flash, {.at = at + def_.flash_offset});
        run_.AddSensor(*MissileFlash, Tag::None, velocity);
        // Faded is not removed: the unseen flash flies on until CleanUp or Strike takes it out of
        // FlashQueue.
        run_.scene.Tween(*MissileFlash, {.alpha = 0}, 380ms);
        FlashQueue.Append(MissileFlash);
    }

    void Shoot() override {
        if (!def_.explodes) return MissileQueue.RemoveOldest();
        const Handle<DisplayObject> oldest = MissileQueue.Oldest();
        if (!oldest) return;
        Sequence explosion = Boom();
        explosion.name = "BoomFly";
        static_cast<Sprite&>(*oldest).Play(explosion);
        // The exploding sprite stays in the queue and in play; with its old tag it would still
        // kill on contact.
        oldest->SetTag(Tag::Disarmed);
    }

    void Strike(DisplayObject& missile) override {
        Threat::Strike(missile);
        FlashQueue.RemoveOldest();
    }

    bool CleanUp() override {
        // Cleaned in a statement of its own, because || would skip the second queue whenever the
        // first had lost its head.
        const bool missile_left = MissileQueue.CleanUp(run_.stage);
        return FlashQueue.CleanUp(run_.stage) || missile_left;
    }

private:
    // One that can explode has to be a sprite.
    Handle<DisplayObject> AddPicture(Vec2 at) {
        if (!def_.explodes) return run_.root.AddImage(def_.file, {.size = def_.size, .at = at});
        return run_.root.AddSprite({"Fly", {def_.file, def_.size}, {1}, 100ms, Loop::Forever}, {.at = at});
    }

    Run& run_;
    MissileDef def_;
    ObjectQueue<> MissileQueue, FlashQueue;
};

}  // namespace

ThreatMaker Missiles(MissileDef def) {
    return [def](Run& run) { return std::make_unique<MissileThreat>(run, def); };
}

}  // namespace orvik
