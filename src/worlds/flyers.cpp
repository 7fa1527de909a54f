/*
 * Makes flying creatures that take the place of missiles in the threat cycle. Launch gives each
 * one three bodies with the same velocity, the flyer and two thin lines, and puts each in a queue
 * of its own. Shoot and Stomp work on the oldest entries of these queues, and CleanUp sweeps all
 * three.
 */
#include "worlds/flyers.h"

#include "runner/object_queue.h"
#include "runner/threat.h"

namespace orvik {
namespace {

constexpr double kBodyRadius = 15;
constexpr double kLineInset = 20;
constexpr Vec2 kFallVelocity{-500, 400};

class FlyerThreat : public Threat {
public:
    FlyerThreat(Run& run, Sequence flight, std::optional<Sequence> fall)
        : run_(run), flight_(std::move(flight)), fall_(std::move(fall)) {}

    void Launch(Vec2 at, Vec2 velocity) override {
        const Handle<Sprite> flyer = run_.root.AddSprite(flight_, {.at = at});
        run_.AddSensor(*flyer, Tag::Flyer, velocity, kBodyRadius);
        MissileQueue.Append(flyer);

        const Size size = flyer->GetSize();
        // For a 60 by 60 flyer at (400, 100) the stomp line is at (420, 80) and 40 wide, and the
        // side line below is at (400, 100) and 40 high.
        const Box AtomLine{at + Vec2{kLineInset, -kLineInset}, {size.width - kLineInset, 1}};
        FlyerHeadQueue.Append(run_.AddSolid(AtomLine, Tag::FlyerHead, velocity));
        const Box AtomLineBad1{at, {1, size.height - kLineInset}};  // the side line
        FlyerSideQueue.Append(run_.AddSolid(AtomLineBad1, Tag::FlyerSide, velocity));
    }

    void Shoot() override {
        MissileQueue.RemoveOldest();
        RemoveOldestLines();
    }

    void Stomp(DisplayObject& stomp_line) override {
        stomp_line.SetVisible(false);
        // Both lines go at once, so that the falling flyer can be neither stomped again nor
        // deadly. The flyer itself stays in its queue until it is swept or shot, and keeps its
        // flying picture if there is no fall to play.
        RemoveOldestLines();
        const Handle<Sprite> oldest = MissileQueue.Oldest();
        if (!oldest) return;
        oldest->GetBody()->SetVelocity(kFallVelocity);
        if (fall_) oldest->Play(*fall_);
    }

    bool CleanUp() override {
        FlyerHeadQueue.CleanUp(run_.stage);
        FlyerSideQueue.CleanUp(run_.stage);
        return MissileQueue.CleanUp(run_.stage);
    }

private:
    void RemoveOldestLines() {
        FlyerHeadQueue.RemoveOldest();
        FlyerSideQueue.RemoveOldest();
    }

    Run& run_;
    Sequence flight_;
    std::optional<Sequence> fall_;
    ObjectQueue<Sprite> MissileQueue;  // the flyers themselves
    ObjectQueue<> FlyerHeadQueue, FlyerSideQueue;
};

}  // namespace

ThreatMaker Flyers(Sequence flight, std::optional<Sequence> fall) {
    // The sequences are captured by copy, so the maker can be kept in the settings and called for
    // any number of runs.
    return [flight, fall](Run& run) { return std::make_unique<FlyerThreat>(run, flight, fall); };
}

}  // namespace orvik
