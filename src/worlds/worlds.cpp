/*
 * Describes worlds 2 to 5 as settings, each built by changing a copy of a more general one. World1
 * gives the base, LaterWorld changes what the four have in common, and HighWorld adds to that for
 * worlds 4 and 5. Each world's own function comes last, so its values win, and whatever it does
 * not mention is inherited. A change to a shared function therefore reaches every world built on
 * it, unless that world sets the same field again.
 */
#include "worlds/worlds.h"

#include "runner/ground_enemies.h"
#include "runner/missiles.h"
#include "worlds/flyers.h"

namespace orvik {
namespace {

// What worlds 2 to 5 have in common.
WorldSettings LaterWorld(int number, std::string category) {
    // The number fills in most of the names. For 2 they are highscore2.txt, lvl2platform and
    // lvl2foreground.png, and the store to unlock is 3, that of the next world. The art files have
    // to follow this pattern, or the world has to set the field itself.
    WorldSettings world = World1();
    world.WorldMusic = number;
    world.BestFile = "highscore" + std::to_string(number) + ".txt";
    world.RunCategory = std::move(category);
    world.RequestOrder = {ScoreRequest::kill, ScoreRequest::Distance, ScoreRequest::scorebit};
    world.UnlockStore = number + 1;
    world.UnlockDistance = 2500;
    world.UnlockByBest = true;
    world.PlatformArt = "lvl" + std::to_string(number) + "platform";
    world.ForegroundArt = "lvl" + std::to_string(number) + "foreground.png";
    world.ThreatBands = {{.to = 999, .alert_delay = 1500ms, .speed = -500},
                         {.from = 1000, .alert_delay = 1500ms, .speed = -600}};
    world.CutInReturn = 200ms;
    return world;
}

// What worlds 4 and 5 have in common: their platforms float high, and their ends hold nobody.
WorldSettings HighWorld(int number, std::string category) {
    WorldSettings world = LaterWorld(number, std::move(category));
    // This replaces the order that LaterWorld has just set, putting distance ahead of kills.
    world.RequestOrder = {ScoreRequest::Distance, ScoreRequest::kill, ScoreRequest::scorebit};
    world.SpawnLead = 100;
    world.SpawnOffsetX = 0;
    world.SpawnRangeY = {-70, -40};
    world.FormationRanges = {{{{-10, 120},
                               {-10, 90},
                               {-10, 90},
                               {-30, 60},
                               {-55, 30},
                               {-140, -60},
                               {-10, 50},
                               {50, 160},
                               {20, 130},
                               {120, 160}}}};
    return world;
}

// The second kind of a world's enemies. Its stomp line is no ground, so a stomp gives no fresh jumps.
EnemyKind SecondKind(EnemyKind kind) {
    // The kind passed in must have both a stomped and a shot sequence, since they are renamed
    // without a check. An enemy without them, such as the one in World5, cannot go through here.
    kind.tag = Tag::Alien2;
    kind.head_tag = Tag::Head2;
    kind.walk.name = "Atom2";
    kind.stomped->name = "AtomD2";
    kind.shot->name = "Atom2DS";
    return kind;
}

}  // namespace

WorldSettings World2() {
    WorldSettings world = LaterWorld(2, "desert1");
    world.UnlockOnBuild = false;
    world.LayerSet = {
        {"lvl2bk5.png", Size{400, 500}, 0.2, 10},   {"lvl2bk4.png", Size{1024, 500}, 0.8, 10},
        {"lvl2bk3.png", Size{1024, 500}, 0.75, 20}, {"lvl2bk2.png", Size{1024, 500}, 0.7, 30},
        {"lvl2bk1.png", Size{1024, 154}, 0.9, 40},
    };
    world.ForegroundOdds = 2;
    // Both ends are the same, which leaves a single height for the foreground instead of a random
    // one.
    world.ForegroundRangeY = {288, 288};

    EnemyKind big_brother = SecondKind(Walker("sas2.png", 70, "sas2dead.png", 70));
    // These changes are made after SecondKind and touch this enemy only. The smaller walker in the
    // list below keeps the usual stomp line and the usual end.
    big_brother.stomp_line = {25, -25};
    big_brother.covers_foreground = true;
    big_brother.after_stomp = EnemyKind::Stomped::IsDisarmed;
    world.EnemyKinds = {Walker("sas.png", 50, "sasdead.png", 50), big_brother};
    world.EnemyOdds = 6;
    world.ThreatKind =
        Missiles({.file = "etufo.png", .size = {44, 40}, .flash_size = {100, 23}, .flash_offset = {50, 9}});
    // Takes the place of both of LaterWorld's bands. Up to 999 the alert lasts 3000 ms instead of
    // 1500, and from 1000 the missiles fly at -800 instead of -600.
    world.ThreatBands = {{.to = 999, .alert_delay = 3000ms, .speed = -500},
                         {.from = 1000, .alert_delay = 1500ms, .speed = -800}};
    return world;
}

WorldSettings World3() {
    WorldSettings world = LaterWorld(3, "land1");
    world.PanelReraise = true;
    world.GapBands = {{0, 100}};
    world.LayerSet = {
        {"lvl3back5.png", Size{1024, 1024}, 0.5, 50}, {"lvl3back4.png", Size{1024, 256}, 0.7, 60},
        {"lvl3back3.png", Size{1024, 256}, 0.6, 70},  {"lvl3back2.png", Size{1024, 256}, 0.7, 80},
        {"lvl3back1.png", Size{1024, 256}, 0.1, 90},
    };
    world.ForegroundOdds = 2;
    world.ForegroundRangeY = {224, 224};

    world.PlatformHeight = 210;
    world.SpawnLead = 50;
    world.SpawnOffsetX = 0;
    world.BlockShape = {.narrower = 0, .height = 210, .drop = 30};
    // The block is a copy, so BlockShape must have its final values by this line. Changing it
    // further down would leave the first platform with the old shape.
    world.FirstPlatform = {.size = {1400, 210}, .rise = 30, .block = world.BlockShape};

    EnemyKind orange = Walker("koopaorange.png", 50, "koopadeadorange.png", 50);
    EnemyKind yellow = SecondKind(Walker("koopayellow.png", 50, "koopadeadyellow.png", 50));
    orange.sink = yellow.sink = 30;
    orange.shot_counts = false;
    world.EnemyKinds = {orange, yellow};
    world.EnemyOdds = 16;
    world.ThreatKind =
        Missiles({.file = "missle.png", .size = {44, 44}, .flash_size = {200, 45}, .flash_offset = {75, 0}});

    // One range for each of the ten formations, in order. The third is blank because
    // EmptyFormations below names formation 3, counting from 1, so the two have to be changed
    // together.
    world.FormationRanges = {{{{-10, 90},
                               {-10, 80},
                               {},
                               {-30, 35},
                               {-55, 10},
                               {-140, -80},
                               {-10, 30},
                               {50, 135},
                               {20, 110},
                               {120, 140}}}};
    world.EmptyFormations = {3};
    return world;
}

WorldSettings World4() {
    WorldSettings world = HighWorld(4, "fantasy1");
    world.LayerSet = {
        {"lvl4bk2.png", Size{1024, 850}, 0.5, 50},
        {"lvl4bk6.png", Size{1024, 400}, 1.0, 40, 0.5},
        {"lvl4bk5.png", Size{1024, 400}, 0.9, 90, 0.5},
        {"lvl4bk1-1.png", Size{2048, 850}, 0.7, 60},
        {"lvl4bk4.png", Size{1024, 400}, 0.8, 80, 0.5},
        {.file = "lvl4bk3.png", .size = Size{1024, 400}, .height = 0.3, .K = 120, .in_front = true},
        {.file = "lvl4bk7.png", .size = Size{1024, 400}, .height = 0.6, .K = 120, .in_front = true},
    };
    // LaterWorld has filled in lvl4foreground.png, which this world does not use. It has two
    // layers marked in_front instead.
    world.ForegroundArt = {};

    world.PlatformWidths = {253, 573, 896};
    world.PlatformHeight = 160;
    world.BlockShape = {.narrower = 50, .height = 210, .drop = 80};
    // The first platform is as wide as the widest in PlatformWidths, 896, and shares the block
    // shape of the others.
    world.FirstPlatform = {.size = {896, 160}, .rise = 70, .block = world.BlockShape};

    EnemyKind goblin = Walker("goblin.png", 60, "goblindead.png", 50);
    goblin.sink = 55;
    goblin.stomp_line = {20, -20};
    world.EnemyKinds = {goblin};
    world.EnemyOdds = 15;
    const Sheet winged{"flygoblin.png", {60, 60}, 10};
    // One sheet of 10 frames serves both sequences: 1 to 8 are the flight, which repeats, and 9
    // and 10 are the fall, which plays once after a stomp.
    world.ThreatKind = Flyers({"Atom2", winged, Frames(1, 8), 400ms, Loop::Forever},
                              Sequence{"AtomD2", winged, Frames(9, 10), 200ms});
    return world;
}

WorldSettings World5() {
    WorldSettings world = HighWorld(5, "binary1");
    // LaterWorld would have this world unlock store 6. It is the last one, so there is nothing to
    // unlock, and it has an end distance.
    world.UnlockStore = {};
    world.EndDistance = 3000;
    world.LayerSet = {
        {"lvl5bk2.5.png", Size{353, 300}, 0.05, 60, 0.5},
        {"lvl5bk3.5.png", Size{375, 300}, 0.47, 120, 0.5},
        {"lvl5bk4.5.png", Size{638, 300}, 1.05, 160, 0.5},
    };
    world.ForegroundOdds = 3;

    world.PlatformWidths = {198, 448, 700};
    world.BlockShape = {.narrower = 50, .height = 210, .drop = 50};
    // Unlike in worlds 3 and 4, the first platform has a block of its own, narrower by 100 and 150
    // high, so changing BlockShape does not affect it.
    world.FirstPlatform = {
        .size = {700, 150}, .rise = 70, .block = {.narrower = 100, .height = 150, .drop = 30}};
    world.FloorDriftOn = true;

    // This enemy is written out in full and has only a walk, with no sequence for being stomped or
    // shot.
    world.EnemyKinds = {
        {.walk = {"Atom", {"lvl5enemy1.png", {60, 60}, 2}, Frames(1, 2), 200ms, Loop::Forever},
         .sink = 30,
         .stomp_line = {20, -20},
         .mirrored = false}};
    world.EnemyOdds = 12;
    // No fall is given, so a stomped flyer goes on beating its two frames while it drops.
    world.ThreatKind = Flyers({"Atom2", {"lvl5enemy2.png", {60, 60}, 2}, Frames(1, 2), 200ms, Loop::Forever});

    world.HeroSheets = Sheet{"ajlast.png", {60, 60}, 11};
    world.HasCeiling = false;
    world.ControlAlpha = kUnseenAlpha;
    world.BoardEnabled = false;
    return world;
}

}  // namespace orvik
