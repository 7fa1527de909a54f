#pragma once

#include <string_view>

#include "engine/display_object.h"

namespace orvik {

// What a body is to the hero and to his bullets.
enum class Tag : std::uint8_t {
    None,
    Disarmed,  // part of an enemy that has been shot or stomped
    Platform,

    // A ground enemy is a harmless sprite that can be shot, a stomp line on top and a deadly side line.
    Alien,
    Head,
    Enemy,  // also the flying atom of the test levels
    // The second kind, whose stomp line is no ground.
    Alien2,
    Head2,

    Missile,
    Flyer,
    FlyerHead,
    FlyerSide,
    Koopa,
    SpaceRip,

    Coin,
    Battery,
    BoardMachine,
    UfoMachine,
    TeleporterMachine,
    PodMachine,
};

// Touching it is a landing, and leaving it a take-off.
constexpr bool IsGround(Tag tag) {
    return tag == Tag::Platform || tag == Tag::Head || tag == Tag::FlyerHead;
}

// The tag as developers' tools show it.
constexpr std::string_view NameOf(Tag tag) {
    switch (tag) {
        case Tag::None: break;
        case Tag::Disarmed: return "N/A";
        case Tag::Platform: return "platform";
        case Tag::Alien: return "alien";
        case Tag::Head: return "head";
        case Tag::Enemy: return "enemy";
        case Tag::Alien2: return "alien2";
        case Tag::Head2:
        case Tag::FlyerHead: return "head2";
        case Tag::Missile:
        case Tag::Flyer: return "enemyMeter";
        case Tag::FlyerSide: return "enemy2";
        case Tag::Koopa: return "koopa";
        case Tag::SpaceRip: return "SpaceRip";
        case Tag::Coin: return "Item";
        case Tag::Battery: return "Battery";
        case Tag::BoardMachine: return "Item2";
        case Tag::UfoMachine: return "Item3";
        case Tag::TeleporterMachine: return "Item4";
        case Tag::PodMachine: return "Item5";
    }
    return {};
}

}  // namespace orvik
