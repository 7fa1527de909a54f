/*
 * Turns the objects of a running scene into a Sight, a plain snapshot that the test player can
 * plan from. LookAtRun walks the objects once and sorts bodies by tag, while texts give the
 * distance and the end of the run. The methods of Sight then compare positions and speeds, within
 * small tolerances, either inside one snapshot or against an earlier one carried forward in a
 * straight line.
 */
#include "support/sight.h"

#include <algorithm>
#include <cmath>

#include "runner/tag.h"

namespace orvik {
namespace {

constexpr double kSamePlace = 1;  // stage units
constexpr double kSameSpeed = 5;  // stage units per second
constexpr double kEndless = 1e6;

// The ground strip of the test levels has no velocity: it is moved by hand, and never ends.
Mover AsFloor(Mover block) {
    // Centred on 0 and a million units wide, the strip looks the same in each snapshot, so moving
    // it by hand does not count as a change of course.
    if (block.velocity.x == 0) block.box = {{0, block.box.centre.y}, {kEndless, block.box.size.height}};
    return block;
}

void NoteBody(const DisplayObject& object, const Body& body, Sight& sight) {
    const Mover mover{{object.Position(), body.Extent()}, body.Velocity()};
    switch (object.GetTag()) {
        case Tag::None:
            if (body.IsSensor()) return;
            if (body.Type() == BodyType::Dynamic)
                sight.hero = mover;
            else
                sight.ceiling = mover.box.Bottom();
            return;
        case Tag::Platform:
            if (!body.IsSensor()) sight.floors.push_back(AsFloor(mover));
            return;
        case Tag::Coin:
            if (object.Alpha() == 1) sight.coins.push_back(mover);
            return;
        case Tag::Disarmed:
        case Tag::Alien:
        case Tag::Alien2:
        case Tag::Flyer:
        case Tag::Battery: return;
        case Tag::Head:
        case Tag::Head2:
        case Tag::FlyerHead: return sight.stomp_lines.push_back({mover, IsGround(object.GetTag())});
        // The vehicles' machines count too: he is better on foot.
        default:
            // A tag not listed above counts as a danger, so a new harmless one needs a case of its
            // own. Unseen sensors are left out.
            if (object.IsVisible() || !body.IsSensor()) sight.dangers.push_back(mover);
    }
}

// Takes "120m" as 120. The length check keeps a lone "m" from std::stod, which would throw.
void NoteText(const std::string& text, Sight& sight) {
    if (text == "-Game Over-") sight.over = true;
    // The panel's distances come after its title.
    if (!sight.over && text.size() > 1 && text.ends_with("m") &&
        text.find_first_not_of("0123456789") == text.size() - 1)
        sight.distance = std::stod(text);
}

bool IsOnTop(const Box& hero, const Box& other) {
    return other.Left() < hero.Right() && other.Right() > hero.Left() &&
           std::abs(other.Top() - hero.Bottom()) < kSamePlace;
}

template <class Movers>
bool AllForeseen(const Movers& now, const Movers& earlier, int steps) {
    // Each mover of now needs a counterpart in the earlier sight, so a newcomer fails the test but
    // one that has gone does not. A mover at x 300 with a velocity of -240 is expected at 276 a
    // tenth of a second later: 276.5 passes, 278 does not.
    return std::ranges::all_of(now, [&](const Mover& mover) {
        return std::ranges::any_of(earlier, [&](const Mover& known) {
            const Vec2 error = known.After(steps).centre - mover.box.centre;
            return std::abs(error.x) < kSamePlace && std::abs(error.y) < kSamePlace;
        });
    });
}

}  // namespace

bool Sight::HeroStands() const {
    return std::ranges::any_of(floors, [this](const Mover& floor) {
        // The speeds must agree as well, or he would seem to stand while merely passing the
        // floor's height in a jump.
        return IsOnTop(hero.box, floor.box) && std::abs(floor.velocity.y - hero.velocity.y) < kSameSpeed;
    });
}

bool Sight::HeroBounced(const Sight& earlier) const {
    // Upward is negative, so a smaller velocity means that he was pushed up.
    return hero.velocity.y < earlier.hero.velocity.y &&
           std::ranges::any_of(earlier.stomp_lines, [this](const StompLine& line) {
               // Uses the earlier lines, moved on by one step, so it does not matter whether the
               // stomped one is still there.
               return line.is_ground && IsOnTop(hero.box, line.After(1));
           });
}

bool Sight::FollowsFrom(const Sight& earlier, int steps) const {
    // Coins are judged by number alone: taking some leaves a plan valid, more of them do not.
    return alert == earlier.alert && coins.size() <= earlier.coins.size() &&
           AllForeseen(floors, earlier.floors, steps) && AllForeseen(dangers, earlier.dangers, steps) &&
           AllForeseen(stomp_lines, earlier.stomp_lines, steps);
}

std::optional<Sight> LookAtRun(const Harness& game) {
    Sight sight;
    for (const auto& object : game.Objects()) {
        if (const Body* body = object->GetBody())
            NoteBody(*object, *body, sight);
        else if (const auto* text = dynamic_cast<const Text*>(&*object))
            NoteText(text->GetText(), sight);
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&*object);
                 sprite && sprite->CurrentSequence().name == "Alert")
            sight.alert = sprite->Position();
    }
    // An empty box means that no hero was found.
    if (sight.hero.box.size == Size{}) return std::nullopt;
    sight.gravity = game.CurrentScene().World().Gravity().y * Physics::kUnitsPerMetre;
    sight.stage = game.Stage();
    return sight;
}

}  // namespace orvik
