/*
 * Fills in a WorldSettings by hand and returns it by value, so each caller may change its own
 * copy. Fields that are not set here keep the struct's defaults, such as a threat chance of one in
 * two.
 */
#include "runner/world1.h"

#include "runner/ground_enemies.h"
#include "runner/missiles.h"

namespace orvik {

WorldSettings World1() {
    WorldSettings world;
    world.WorldMusic = 1;
    world.BestFile = "highscore.txt";
    world.RunCategory = "space1";
    world.RequestOrder = {ScoreRequest::kill, ScoreRequest::scorebit, ScoreRequest::Distance};
    world.UnlockStore = 2;
    world.UnlockDistance = 2000;
    world.UnlockOnBuild = true;

    // A value holds until the next band begins: 700 m gives 19, and from 3800 m on it stays at 35.
    world.SpeedBands = {{0, 15},    {400, 17},  {600, 19},  {1000, 21}, {1500, 23}, {1900, 25},
                        {2300, 27}, {2600, 29}, {3000, 31}, {3400, 33}, {3800, 35}};
    world.GapBands = {{0, 100}, {1500, 110}, {2300, 140}, {3800, 160}};

    // From back to front, each with its file, size, height and K. The first has K 0 and stands
    // still.
    world.LayerSet = {
        {"lvl1bk5.png", Size{1024, 850}, 0.6, 0}, {"lvl1bk4.png", Size{1024, 850}, 0.3, 4},
        {"lvl1bk3.png", Size{1024, 850}, 0.5, 1}, {"lvl1bk2.png", Size{1024, 435}, 0.5, 5},
        {"lvl1bk1.png", Size{1024, 850}, 0.1, 8}, {"lvl1bk0.png", Size{1024, 435}, 0.5, 3},
    };
    world.ForegroundArt = "lvl1foreground.png";
    world.ForegroundOdds = 6;
    world.ForegroundRangeY = {224, 288};

    world.PlatformArt = "platform";
    world.PlatformWidths = {196, 448, 700};
    world.PlatformHeight = 150;
    world.SpawnOffsetX = 50;
    // A centre 5 to 20 below the bottom edge leaves 70 to 55 of the 150 high picture in view.
    world.SpawnRangeY = {5, 20};
    // The block's top is 50 + 5 = 55 above the picture's centre, so the hero stands 20 below the
    // picture's upper edge.
    world.BlockShape = {.narrower = 0, .height = 100, .drop = -5};
    world.FirstPlatform = {.size = {700, 150}, .rise = 30, .block = world.BlockShape};

    EnemyKind alien = Walker("et.png", 50, "etdead.png", 50);
    alien.stomp_counts = true;
    world.EnemyKinds = {alien};
    world.EnemyOdds = 10;
    world.ThreatKind = Missiles({.file = "etufo.png",
                                 .size = {44, 40},
                                 .flash_size = {100, 23},
                                 .flash_offset = {50, 9},
                                 .explodes = true});
    // The second band has no upper end; it halves the warning and speeds up the threat.
    world.ThreatBands = {{.from = 300, .to = 2999, .alert_delay = 3000ms, .speed = -500},
                         {.from = 3000, .alert_delay = 1500ms, .speed = -800}};
    world.AlertArt = {"Alert", {"alert.png", {28, 50}, 2}, Frames(1, 2), 200ms, Loop::Forever};
    world.AlertOffsetX = 15;

    // Negative heights lie above the screen's top, as the whole of the sixth range does.
    world.FormationRanges = {{{{-10, 150},
                               {-10, 100},
                               {-10, 125},
                               {-30, 100},
                               {-55, 70},
                               {-140, -20},
                               {-10, 50},
                               {50, 200},
                               {20, 160},
                               {120, 170}}}};

    world.FallBound = -70;
    world.CutInReturn = 100ms;
    return world;
}

}  // namespace orvik
