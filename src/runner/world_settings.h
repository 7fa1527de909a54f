#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/sprite.h"
#include "runner/tag.h"

namespace orvik {

class Run;
class Threat;

// A value that holds from a distance on, in metres.
struct Band {
    double from;
    int value;
};

struct LayerDef {
    std::string file;
    std::optional<Size> size;  // the file's own unless given
    double height;             // of its centre, as a share of the stage's height
    double K;                  // the scroll factor; 0 stands still
    double alpha = 1;
    bool in_front = false;  // of the hero
};

// The solid block inside a platform's picture.
struct BlockDef {
    double narrower;  // than the picture
    double height;
    double drop;  // of its centre below the picture's
};

// The platform under the hero at the start: the widest kind's picture, flush with the screen's left edge.
struct FirstPlatformDef {
    Size size;
    double rise;  // of its centre above the bottom edge
    BlockDef block;
};

// One kind of ground enemy. Offsets are from the centre of its sprite.
struct EnemyKind {
    // What a stomp does besides taking the stomp line. Only one that vanishes does not walk on.
    enum class Stomped { LosesSideLine, IsDisarmed, Vanishes };

    Sequence walk;
    std::optional<Sequence> stomped, shot;
    Tag tag = Tag::Alien;
    Tag head_tag = Tag::Head;
    double sink = 22;  // of its lower edge below the top of the platform's picture
    Vec2 stomp_line{15, -15};
    Vec2 side_line{0, 10};
    bool mirrored = true;
    bool covers_foreground = false;  // it is drawn in front of the scenery that rushes past
    Stomped after_stomp = Stomped::LosesSideLine;
    bool stomp_counts = false, shot_counts = true;  // in the store `killed`
};

// The distances, both included, at which an alert may start, and what follows it.
struct ThreatBand {
    double from = 0, to = std::numeric_limits<double>::infinity();
    Milliseconds alert_delay;
    double speed;
};

// Makes what a world launches after an alert: its missiles or its flyers.
using ThreatMaker = std::function<std::unique_ptr<Threat>(Run&)>;

// The heights below the screen's top from which the base of each coin formation is drawn.
struct BaseRanges {
    std::array<Range, 10> formations;  // 11 shares 10's
    Range battery{-10, 100};
};

// The three high-score requests at the end of a run.
enum class ScoreRequest {
    kill,      // the store `killed`
    scorebit,  // the run's distance
    Distance   // the store `dist`
};

// All that makes one world differ from another. Nothing in a run asks which world it is in.
struct WorldSettings {
    // Progress
    std::optional<int> WorldMusic;  // the number of its piece in the sound bank
    std::string BestFile;
    std::string RunCategory;  // the leaderboard of its distances
    std::vector<ScoreRequest> RequestOrder;
    std::optional<int> UnlockStore;  // the world whose distance flag a long run sets
    double UnlockDistance = 0;
    bool UnlockByBest = false;          // WorldUnlock tests the stored best, not the run
    bool UnlockOnBuild = false;         // WorldUnlock also runs before the run starts
    std::optional<double> EndDistance;  // a run this long ends in the closing story
    bool PanelReraise = false;          // the game-over panel stays above a missile launched after it

    // Pace
    std::vector<Band> SpeedBands, GapBands;

    // Scenery
    std::vector<LayerDef> LayerSet;  // back to front
    std::string ForegroundArt;       // none if empty
    int ForegroundOdds = 1;          // one platform in so many brings it
    Range ForegroundRangeY;

    // Platforms
    std::string PlatformArt;  // followed by the kind, 1 to 3, and ".png"
    std::array<double, 3> PlatformWidths{};
    double PlatformHeight = 0;
    double SpawnLead = 0;     // added to the gap that calls for the next platform
    double SpawnOffsetX = 0;  // of its left end beyond the right edge
    Range SpawnRangeY;        // of its centre below the bottom edge
    BlockDef BlockShape{};
    FirstPlatformDef FirstPlatform{};
    bool FloorDriftOn = false;

    // Enemies
    std::vector<EnemyKind> EnemyKinds;
    int EnemyOdds = 1;  // one platform in so many carries each kind
    ThreatMaker ThreatKind;
    std::vector<ThreatBand> ThreatBands;
    int ThreatOdds = 2;  // one chance in so many starts an alert
    Sequence AlertArt;
    double AlertOffsetX = 0;
    bool AlertSounds = false;
    bool AlertAboveScene = true;        // it does not shake, and nothing covers it
    bool DepartureClearsAtomOn = true;  // see ThreatCycle::AtomOn

    // Coins
    BaseRanges FormationRanges;
    std::vector<int> EmptyFormations;

    // The hero
    std::optional<Sheet> HeroSheets;  // those of the worn pair unless given
    double FallBound = 0;             // he is lost left of this x
    bool HasCeiling = true;
    double ControlAlpha = 0.1;
    bool BoardEnabled = true;
    Milliseconds CutInReturn{};  // how long he takes to come back in a ride's cut-in
};

}  // namespace orvik
