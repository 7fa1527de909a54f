/*
 * Sets up the hills level and runs its three hazards, its one machine and its missile timer. The
 * picks show hazards and lay coins, while MacSpw works from the frame tick and not from the
 * picker. What the hero touches comes to Meet, where the tag decides how he dies. EndRun then
 * leads back here through DeadE, which adds the missile timer to what the base class stops.
 */
#include "vehicles/level3.h"

namespace orvik {
namespace {

constexpr Milliseconds kRearm = 2000ms, kMissilePeriod = 3000ms;

WorldSettings Settings() {
    WorldSettings level = TestLevelSettings();
    level.LayerSet = {
        {"lvl3back5.png", Size{1024, 256}, 0.3, 50}, {"lvl3back4.png", Size{1024, 256}, 0.3, 60},
        {"lvl3back3.png", Size{1024, 256}, 0.5, 70}, {"lvl3back2.png", Size{1024, 256}, 0.5, 80},
        {"lvl3back1.png", Size{1024, 256}, 0.3, 90},
    };
    level.ThreatKind = TestMissiles("missle.png");
    level.ThreatBands = {{.from = 2000, .to = 2099, .alert_delay = 1000ms, .speed = -1000},
                         {.from = 2100, .alert_delay = 1000ms, .speed = -1000}};
    level.FormationRanges = {{{{-10, 120},
                               {-10, 100},
                               {-10, 95},
                               {-30, 60},
                               {-55, 40},
                               {-140, -60},
                               {-10, 50},
                               {50, 170},
                               {20, 140},
                               {120, 170}}}};
    return level;
}

// Tagged Enemy, it makes the hero crumble in Meet, as the koopa does. The space rip has a tag of
// its own because it flattens him instead.
HazardDef FlyingAtom() {
    return {.look = {"Atom", {"koopawings.png", {55, 50}, 2}, Frames(1, 2), 200ms, Loop::Forever},
            .tag = Tag::Enemy,
            .drop = {-150, -50},
            .mirrored = true};
}

HazardDef Koopa() {
    return {.look = {"Koopa", {"koopa.png", {77, 50}, 2}, Frames(1, 2), 200ms, Loop::Forever},
            .tag = Tag::Koopa,
            .drop = {15, 15},
            .mirrored = true};
}

HazardDef SpaceRip() {
    return {.look = {"SpaceRip", {"spacerip.png", {100, 34}, 5}, Frames(1, 5), 400ms, Loop::Forever},
            .tag = Tag::SpaceRip,
            .drop = {-200, -50},
            .rotation = {90, 90}};
}

}  // namespace

TestLevel3::TestLevel3(App& owner)
    : StripLevel(owner, Settings(), "platformlvl3.png", AllVehicles()),
      atom_(run_, FlyingAtom(), ground_.Top()),
      koopa_(run_, Koopa(), ground_.Top()),
      rip_(run_, SpaceRip(), ground_.Top()) {
    Begin(Picks());
}

Picker::Rules TestLevel3::Picks() {
    // One chance of an alert.
    const Callback spawnPlatform = [this] {
        if (run_.RunAlive()) threats_.Roll();
    };
    const Callback AtomShow = [this] { atom_.Show(); };
    const Callback KoopaShow = [this] { koopa_.Show(); };
    const Callback SpaceRipSpawn = [this] { rip_.Show(); };
    const Pick koopa_on_foot{
        .place = KoopaShow, .rearm = kRearm, .waits_for_ride_end = true, .after_battery = true};
    const Pick atom_and_alert{
        .place = InTurn(spawnPlatform, AtomShow), .rearm = kRearm, .after_battery = true};

    // Ten coin picks come first, and the inserts below add 4, 2 and 4 hazard picks, which makes
    // 20. The numbers beside them count from 1, so picks[0] is pick 1, the one coin pick that also
    // gives an alert its chance.
    std::vector<Pick> picks = FormationPicks(coins_, 10, kRearm);
    picks[0].place = InTurn(spawnPlatform, picks[0].place);
    picks.insert(picks.end(), {
                                  koopa_on_foot,            // 11
                                  {AtomShow, kRearm},       // 12
                                  {SpaceRipSpawn, kRearm},  // 13
                                  {KoopaShow, kRearm},      // 14
                              });
    picks.insert(picks.end(), 2, koopa_on_foot);   // 15 and 16
    picks.insert(picks.end(), 4, atom_and_alert);  // 17 to 20

    // However often this is called, one timer runs at a time: a call while it is running changes
    // nothing and does not restart its 3000 ms. The check on the run keeps a late call from
    // starting the timer again after DeadE has cancelled it.
    const auto start_missiles = [this, spawnPlatform] {
        if (run_.RunAlive() && !MissileTimer.IsRunning()) MissileTimer = Every(kMissilePeriod, spawnPlatform);
    };
    return {picks, [this] { coins_.PlaceBattery(); }, kRearm, start_missiles};
}

// The empty choice means no machine this frame, not none at all. If the first frame draws None,
// machineOk stays true and the next frame draws again; if that one draws UfoMachine, the flag
// drops and every later call returns at the first test.
void TestLevel3::MacSpw() {
    constexpr Tag kChoices[] = {Tag::None, Tag::BoardMachine, Tag::UfoMachine, Tag::TeleporterMachine,
                                Tag::PodMachine};
    if (!machineOk) return;
    const Tag machinechoice = Chance().OneOf(kChoices);
    if (machinechoice == Tag::None) return;
    machineOk = false;
    const Handle<Sprite> machine = AddMachine(run_, machinechoice, coins_.DrawPickupPlace());
    // Each machine needs someone to clear it away once it has left the stage. The board and saucer
    // machines go into this level's own queue, which CleanUp sweeps, and the other two are handed
    // over to the coins.
    if (machinechoice == Tag::BoardMachine || machinechoice == Tag::UfoMachine)
        MachineQueue.Append(machine);
    else
        coins_.Adopt(machine);
}

void TestLevel3::CleanUp() {
    for (Hazard* hazard : {&atom_, &koopa_, &rip_}) hazard->CleanUp();
    MachineQueue.CleanUp(Stage());
}

void TestLevel3::Meet(DisplayObject& other) {
    if (other.GetTag() == Tag::SpaceRip)
        EndRun([this] { hero_.Flatten(); });
    else if (other.GetTag() == Tag::Enemy || other.GetTag() == Tag::Koopa)
        EndRun([this] { hero_.Crumble(1000ms, std::nullopt); });
}

void TestLevel3::DeadE() {
    StripLevel::DeadE();
    // The base class stops the frames and the threats but does not know of this timer, which would
    // go on firing after the run.
    MissileTimer.Cancel();
}

}  // namespace orvik
