/*
 * Puts coin formations and batteries into play and pays for the coins that are touched. Whatever
 * is placed gets a sensor that moves at the current scroll speed, and joins CoinQueue in the order
 * it was made.
 */
#include "runner/coins.h"

#include <algorithm>

#include "runner/coin_formations.h"

namespace orvik {

// The shine uses the sheet of spin_, so spin_ must stay declared before shine_.
Coins::Coins(Run& run)
    : run_(run),
      spin_{"Coin", {"coinmotion.png", {15, 12}, 6}, Frames(1, 4), 300ms, Loop::Forever},
      shine_{"Shine", spin_.sheet, Frames(5, 6), 300ms} {}

Vec2 Coins::DrawBase(Range heights) {
    const double FormationBaseY = run_.stage.Y0 + run_.chance.In(heights);
    return {run_.stage.AW, FormationBaseY};
}

Vec2 Coins::DrawPickupPlace() {
    return DrawBase(run_.settings.FormationRanges.battery) + Vec2{270, 30};
}

void Coins::PlaceFormation(int formation) {
    if (std::ranges::count(run_.settings.EmptyFormations, formation) > 0) return;
    const auto& ranges = run_.settings.FormationRanges.formations;
    // Formations beyond the end of the list share its last range: with 3 ranges, formation 7 uses
    // index 2. The list needs at least one range. The height is drawn once for all the coins,
    // which keeps the shape.
    const Vec2 base = DrawBase(ranges[std::min<std::size_t>(formation, ranges.size()) - 1]);
    const Vec2 velocity{run_.ScrollSpeed(), 0};
    for (const Vec2 offset : CoinOffsets(formation)) {
        const Handle<Sprite> coin = run_.root.AddSprite(spin_, {.at = base + offset});
        run_.AddSensor(*coin, Tag::Coin, velocity);
        CoinQueue.Append(coin);
    }
}

void Coins::PlaceBattery() {
    const Handle<Image> battery =
        run_.root.AddImage("battery.png", {.size = Size{50, 20}, .at = DrawPickupPlace()});
    run_.AddSensor(*battery, Tag::Battery, {run_.ScrollSpeed(), 0});
    CoinQueue.Append(battery);
}

void Coins::Collect(DisplayObject& touched) {
    auto& coin = static_cast<Sprite&>(touched);
    // The shining sequence marks a coin as taken, so further touches during the fade pay nothing.
    if (coin.CurrentSequence().name == shine_.name) return;
    coin.Play(shine_);
    run_.scene.Tween(coin, {.alpha = 0}, 500ms);
    ++run_.RunCoins;
    run_.stores.money.Add(1);
    run_.scene.PlaySound(run_.sounds.CoinSFX);
}

}  // namespace orvik
