/*
 * Runs the enemies on platforms, each made of a sprite, a stomp line and a side line in three
 * separate queues. PutOn appends one of each; Stomp and Shoot act on the front of the queues, by
 * the rules of the kind whose tag was touched. Only their places in the queues link the three
 * parts.
 */
#include "runner/ground_enemies.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr double kWalkingPace = 1.1;    // times the speed of its platform
constexpr double kStompLineInset = 20;  // how much shorter it is than the sprite is wide

void Disarm(const Handle<DisplayObject>& part) {
    if (!part) return;
    // Without its tag and solidity the part neither counts as an enemy nor blocks, yet it stays in
    // its queue.
    part->SetTag(Tag::Disarmed);
    part->GetBody()->MakeSensor();
}

bool IsOfKind(const Sprite& enemy, const EnemyKind& kind) {
    // Kinds are told apart by sheet file, so no two may share one. The shot sheet counts too, as
    // it replaces the walking sheet once the enemy is shot.
    const std::string& file = enemy.CurrentSequence().sheet.file;
    return file == kind.walk.sheet.file || (kind.shot && file == kind.shot->sheet.file);
}

}  // namespace

EnemyKind Walker(const std::string& walk_file, double side, const std::string& shot_file, double shot_side) {
    const Sheet walking{walk_file, {side, side}, 7};
    return {.walk = {"Atom", walking, Frames(1, 6), 600ms, Loop::Forever},
            .stomped = Sequence{"AtomD", walking, {7}, 100ms},
            .shot = Sequence{"AtomDS", {shot_file, {shot_side, shot_side}, 3}, Frames(1, 3), 300ms}};
}

const EnemyKind* GroundEnemies::DrawKind() {
    // Each kind has 1 chance in EnemyOdds: with odds of 5 and 2 kinds, 1 and 2 pick a kind and 3
    // to 5 none.
    const std::size_t draw = run_.chance.Between(1, run_.settings.EnemyOdds);
    return draw <= run_.settings.EnemyKinds.size() ? &run_.settings.EnemyKinds[draw - 1] : nullptr;
}

void GroundEnemies::PutOn(const DisplayObject& platform, const EnemyKind& kind) {
    const Size size = kind.walk.sheet.frame;
    // At the farthest draw the enemy ends flush with the platform: widths 300 and 60 give room
    // 120, and 120 + 30 = 150, half the platform. The platform must be at least 2 units wider than
    // the enemy, or the draw has no valid range.
    const int room = static_cast<int>((platform.GetSize().width - size.width) / 2);
    const Vec2 at{platform.X() + run_.chance.Between(1, room),
                  platform.Bounds().Top() + kind.sink - size.height / 2};
    const Vec2 carried = platform.GetBody()->Velocity();
    // Faster than the platform sideways, so it walks (-200 becomes -220), but with the same
    // vertical speed, so it stays on top.
    const Vec2 platformsSpeed2{kWalkingPace * carried.x, carried.y};

    const Box AtomLineBad1{at + kind.side_line, {1, size.height}};  // the side line
    SideQueue.Append(run_.AddSolid(AtomLineBad1, Tag::Enemy, platformsSpeed2));
    const Box AtomLine{at + kind.stomp_line, {size.width - kStompLineInset, 1}};
    HeadQueue.Append(run_.AddSolid(AtomLine, kind.head_tag, platformsSpeed2));
    const Handle<Sprite> AtomChar = run_.root.AddSprite(kind.walk, {.at = at});
    if (kind.mirrored) AtomChar->SetScale(-1, 1);
    run_.AddSensor(*AtomChar, kind.tag, platformsSpeed2);
    AtomQueue.Append(AtomChar);
}

void GroundEnemies::Stomp(DisplayObject& stomp_line) {
    // The tag must be the head_tag of a listed kind; if several share one, the first sets the
    // rules.
    const EnemyKind& kind =
        *std::ranges::find(run_.settings.EnemyKinds, stomp_line.GetTag(), &EnemyKind::head_tag);
    stomp_line.SetVisible(false);
    HeadQueue.RemoveOldest();
    // Before any removal, as afterwards the oldest sprite would be another one.
    PlayOnOldest(&EnemyKind::stomped);
    if (kind.after_stomp == EnemyKind::Stomped::Vanishes) AtomQueue.RemoveOldest();
    if (kind.after_stomp == EnemyKind::Stomped::IsDisarmed)
        Disarm(SideQueue.Oldest());
    else
        SideQueue.RemoveOldest();
    if (kind.stomp_counts) run_.stores.killed.Add(1);
}

void GroundEnemies::Shoot(Tag touched) {
    PlayOnOldest(&EnemyKind::shot);
    // Disarmed rather than removed, so the shot sequence can play while the enemy travels on.
    Disarm(AtomQueue.Oldest());
    Disarm(HeadQueue.Oldest());
    Disarm(SideQueue.Oldest());
    if (std::ranges::find(run_.settings.EnemyKinds, touched, &EnemyKind::tag)->shot_counts)
        run_.stores.killed.Add(1);
}

void GroundEnemies::PlayOnOldest(std::optional<Sequence> EnemyKind::*sequence) {
    const Handle<Sprite> oldest = AtomQueue.Oldest();
    if (!oldest) return;
    for (const EnemyKind& kind : run_.settings.EnemyKinds)
        if (kind.*sequence && IsOfKind(*oldest, kind)) oldest->Play(*(kind.*sequence));
}

void GroundEnemies::PauseOldest() {
    if (const Handle<Sprite> oldest = AtomQueue.Oldest()) oldest->Pause();
}

void GroundEnemies::CleanUp() {
    HeadQueue.CleanUp(run_.stage);
    SideQueue.CleanUp(run_.stage);
    AtomQueue.CleanUp(run_.stage);
}

}  // namespace orvik
