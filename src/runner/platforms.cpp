/*
 * Lays the ground as pairs of a picture and an unseen block that share one velocity, fixed when
 * they are made. The newest block's right edge decides when the next pair is due. Both halves of a
 * pair then wait in one queue until they have left the screen.
 */
#include "runner/platforms.h"

namespace orvik {
namespace {

constexpr int kWidestKind = 3;
constexpr double kOpeningDrop = 96;

}  // namespace

Platforms::Platforms(Run& run) : run_(run) {
    const FirstPlatformDef& first = run.settings.FirstPlatform;
    const Box picture{{run.stage.X0 + first.size.width / 2, run.stage.BottomEdge() - first.rise}, first.size};
    Make(kWidestKind, picture, first.block, 0);
    start_height_ = picture.Top() - kOpeningDrop;
}

bool Platforms::IsNextDue() const {
    // With the screen's edge at 480, a gap of 100 and a lead of 20, the next is due once the block
    // ends left of 360.
    return LastPlatform->Bounds().Right() <
           run_.stage.RightEdge() - run_.PlatformGap - run_.settings.SpawnLead;
}

Handle<Image> Platforms::Spawn(double drift) {
    const WorldSettings& world = run_.settings;
    const int kind = run_.chance.Between(1, kWidestKind);
    const Size size{world.PlatformWidths[kind - 1], world.PlatformHeight};
    // Half the width is added so that the left edge starts at the same place whichever kind was
    // drawn.
    const Vec2 centre{run_.stage.RightEdge() + world.SpawnOffsetX + size.width / 2,
                      run_.stage.BottomEdge() + run_.chance.In(world.SpawnRangeY)};
    return Make(kind, {centre, size}, world.BlockShape, drift);
}

Handle<Image> Platforms::Make(int kind, const Box& picture, const BlockDef& block, double drift) {
    const Vec2 PlatformSpeed{run_.ScrollSpeed(), drift};
    const Handle<Image> image = run_.root.AddImage(run_.settings.PlatformArt + std::to_string(kind) + ".png",
                                                   {.size = picture.size, .at = picture.centre});
    run_.AddSensor(*image, Tag::Platform, PlatformSpeed);
    LastPlatform = run_.AddSolid(
        {picture.centre + Vec2{0, block.drop}, {picture.size.width - block.narrower, block.height}},
        Tag::Platform, PlatformSpeed);
    PlatformQueue.Append(image);
    PlatformQueue.Append(LastPlatform);
    return image;
}

}  // namespace orvik
