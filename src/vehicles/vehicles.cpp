/*
 * Holds the table of the four vehicles and makes the machines that hand them out. The two are
 * joined by the machine's tag: AddMachine puts it on the sensor, and the rider uses it to find the
 * row in the table. A new vehicle therefore needs a tag of its own.
 */
#include "vehicles/vehicles.h"

namespace orvik {

Sheet TestHeroSheet() {
    return {"orvikrun8.png", {60, 60}, 17};
}

std::vector<Vehicle> AllVehicles() {
    const Sheet hero = TestHeroSheet();
    const Sheet pod{"podracer.png", {128, 85}, 13};
    const Sequence saucer{"UFO3", {"ufocreate.png", {100, 100}, 5}, {5}, 9000ms};
    const Sequence capsule{"Tardis", {"tardis.png", {94, 75}, 2}, Frames(1, 2), 2000ms, Loop::Forever};
    // Gravity goes with the control. At -10 the saucer drifts upwards and each touch pushes it
    // down again, while at 0 the teleporter stays at the height it was sent to. The board and the
    // pod leave both out and so jump under the usual gravity.
    return {
        {.machine = Tag::UfoMachine,
         .name = "SAUCER",
         .name_x = 260,
         .gait = {saucer, saucer},
         .control = Vehicle::Control::Dive,
         .gravity = -10},
        {.machine = Tag::BoardMachine,
         .name = "Hover Board",
         .name_x = 330,
         .gait = {{"Board2", hero, {15}, 100ms},
                  {"BJump", hero, {16}, 100ms, Loop::Forever},
                  Sequence{"BJump2", hero, {17}, 100ms, Loop::Forever}},
         .arrives_loudly = true},
        {.machine = Tag::TeleporterMachine,
         .name = "Teleporter",
         .name_x = 310,
         .gait = {capsule, capsule},
         .control = Vehicle::Control::Teleport,
         .gravity = 0},
        {.machine = Tag::PodMachine,
         .name = "Pod Racer",
         .name_x = 310,
         .gait = {{"Pod1", pod, Frames(1, 5), 500ms, Loop::Forever},
                  {"Pod2", pod, Frames(6, 9), 800ms, Loop::Forever},
                  Sequence{"Pod3", pod, Frames(10, 13), 800ms, Loop::Forever}},
         .arrives_loudly = true},
    };
}

Handle<Sprite> AddMachine(Run& run, Tag machine, Vec2 at) {
    constexpr double kRadius = 15;
    const Handle<Sprite> sprite = run.root.AddSprite(
        {"Color", {"machine.png", {80, 48}, 20}, Frames(1, 20), 1000ms, Loop::Forever}, {.at = at});
    // The sensor's radius of 15 is well inside the 80 by 48 picture, so brushing the edge of a
    // machine does not take it.
    run.AddSensor(*sprite, machine, {run.ScrollSpeed(), 0}, kRadius);
    return sprite;
}

}  // namespace orvik
