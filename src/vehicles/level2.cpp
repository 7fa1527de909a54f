/*
 * Builds the desert test level: its settings, its vehicles, the flying atom and the rules for the
 * picker. The constructor passes settings and vehicles up to StripLevel, makes the atom from the
 * top of the ground that StripLevel has built, and only then begins the run. From there SpawnTick,
 * run by the frames and by some of the picks, brings the dangers, and Meet ends the run when an
 * atom is touched.
 */
#include "vehicles/level2.h"

#include "runner/coin_formations.h"

namespace orvik {
namespace {

constexpr Milliseconds kRearm = 5000ms;
// One frame in so many.
constexpr int kFormationOdds = 6, kMachineOdds = 1001, kAtomOdds = 202;

// The picks that bring a machine in place of coins, and those that run SpawnTick once more.
constexpr std::pair<int, Tag> kMachinePicks[] = {
    {2, Tag::BoardMachine}, {7, Tag::UfoMachine}, {11, Tag::TeleporterMachine}};
constexpr int kTickingPicks[] = {1, 2, 5, 6};

WorldSettings Settings() {
    WorldSettings level = TestLevelSettings();
    level.LayerSet = {
        {"lvl2bk5.png", Size{400, 500}, 0.2, 10},   {"lvl2bk4.png", Size{1024, 500}, 0.7, 10},
        {"lvl2bk3.png", Size{1024, 500}, 0.6, 20},  {"lvl2bk2.png", Size{1024, 500}, 0.5, 30},
        {"lvl2bk1.png", Size{1024, 154}, 0.55, 40},
    };
    return level;
}

std::vector<Vehicle> Vehicles() {
    std::vector<Vehicle> vehicles = AllVehicles();
    // No pick here brings a pod machine, so its vehicle is dropped. A tag that a pick can bring
    // must keep its vehicle in this list, because the rider looks it up by that tag and takes it
    // for found.
    std::erase_if(vehicles, [](const Vehicle& vehicle) { return vehicle.machine == Tag::PodMachine; });
    return vehicles;
}

HazardDef FlyingAtom() {
    return {.look = {"Atom", {"atoms2.png", {40, 80}, 12}, Frames(1, 12), 600ms, Loop::Forever},
            .tag = Tag::Enemy,
            .drop = {-150, 20},
            .rotation = {90, 180}};
}

}  // namespace

TestLevel2::TestLevel2(App& owner)
    : StripLevel(owner, Settings(), "platformlvl2.png", Vehicles()),
      atom_(run_, FlyingAtom(), ground_.Top()) {
    Begin(Picks());
}

Picker::Rules TestLevel2::Picks() {
    std::vector<Pick> picks = FormationPicks(coins_, kFormationCount, kRearm);
    for (Pick& pick : picks) pick.odds = kFormationOdds;
    for (const auto& [number, machine] : kMachinePicks) {
        picks[number - 1].odds = kMachineOdds;
        picks[number - 1].place = [this, tag = machine] {
            coins_.Adopt(AddMachine(run_, tag, coins_.DrawPickupPlace()));
        };
    }

    const Callback tick = [this] { SpawnTick(); };
    // Pick 2 is in both tables, so this loop has to follow the one above. The other way round, the
    // machine's callback would overwrite the wrapped one and its tick would be lost. The tables
    // count picks from 1, hence the minus one.
    for (const int number : kTickingPicks) picks[number - 1].place = InTurn(tick, picks[number - 1].place);
    return {picks, InTurn(tick, [this] { coins_.PlaceBattery(); }), kRearm};
}

void TestLevel2::SpawnTick() {
    if (!run_.RunAlive()) return;
    threats_.Roll();
    if (Chance().OneIn(kAtomOdds)) atom_.Show();
}

void TestLevel2::Meet(DisplayObject& other) {
    if (other.GetTag() != Tag::Enemy) return;
    other.SetVisible(false);
    BlowUp();
}

}  // namespace orvik
