/*
 * Paints the whole basement on one canvas, passed through a list of drawing functions from the
 * wall forward. Dim darkens all that has been painted by then, so what shines by itself, the time
 * machine's lights and the bulb, is added after it. Dim and DrawBulb share kBulb, which keeps the
 * pool of light under the lamp.
 */
#include <cmath>

#include "basement/basement.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "kit/passes.h"

namespace art::basement {
namespace {

constexpr Point kBulb{199, 62};
const Ramp kBrick{0x34202a, 0x4a2c2e, 0x5e3632, 0x724236, 0x8a5238};
const Ramp kConcrete{0x2a2030, 0x3e3240, 0x544650, 0x6c5c60};

void DrawWall(Canvas& room) {
    constexpr int kLong = 24, kHigh = 10;
    const Noise damp{.seed = 2, .cell = 70, .octaves = 2}, pits{.seed = 3, .cell = 2.5};
    room.Paint(Box(0, 0, kRoomWidth, kFloorRow), [&](int x, int y) {
        // Odd courses are shifted by 12, half a brick.
        const int course = y / kHigh, shifted = x + course % 2 * kLong / 2;
        const int along = shifted % kLong, down = y % kHigh;
        // Hashed by brick and not by pixel, so a brick has one shade of its own.
        const double luck = Hash(shifted / kLong, course);
        // Knocks some of the four corner pixels off a brick, beside the mortar.
        const bool chipped =
            (along == 1 || along == kLong - 1) && (down == 1 || down == kHigh - 1) && Hash(x, y) < 0.6;
        if (along == 0 || down == 0 || chipped) return kBrick[0];
        const double edge = down == 1 && Hash(x / 4, y) < 0.8 ? 0.2 : down == kHigh - 1 ? -0.16 : 0;
        return kBrick.At(
            std::max(0.2, 0.3 + luck * 0.26 + damp(x, y) * 0.2 + edge + (pits(x * 0.6, y) - 0.5) * 0.22));
    });
}

// Flagstones that run toward the wall, and a braided rug.
void DrawFloor(Canvas& room) {
    constexpr double kHorizon = 120, kMiddle = kRoomWidth / 2.0;
    const auto flag = [&](int x, int y) {
        // Dividing by the distance below the horizon makes rows deeper toward the viewer: row 9
        // covers about 17 pixels, row 7 about 27. It needs y below the horizon, and the smallest
        // used is 261 against 120.
        const int row = static_cast<int>(1500 / (y - kHorizon));
        // Each row is offset by half a stone. The 20 keeps the sum positive, as the cast cuts
        // toward zero and would merge the two stones on either side of it.
        return std::pair{row, static_cast<int>((x - kMiddle) / (y - kHorizon) * 2.6 + row * 0.5 + 20)};
    };
    const Noise wear{.seed = 8, .cell = 9, .octaves = 2};
    room.Paint(Box(0, kFloorRow, kRoomWidth, kRoomHeight - kFloorRow), [&](int x, int y) {
        const auto stone = flag(x, y);
        // Joints are tested before the lit upper edge, so they stay unbroken where both apply.
        if (stone != flag(x + 1, y) || stone != flag(x, y + 1)) return kConcrete[0];
        if (stone != flag(x, y - 1)) return kConcrete[3];
        return kConcrete.Dithered(0.3 + Hash(stone.first, stone.second) * 0.2 + wear(x / 3.0, y) * 0.3, x, y,
                                  0.3);
    });
    // Starts and ends outside the picture, so the lit and shaded ends of the board don't show.
    Timber(room, Box(-1, kFloorRow - 8, kRoomWidth + 2, 8), 0.3);
    Tint(room, Box(0, kFloorRow, kRoomWidth, 3), kGloom, 0.5);

    const Ramp braids{0x5c2434, 0x7c3840, 0x2c4c58, 0x8c6848};
    constexpr Point kRug{340, 312};
    CastShadow(room, Ellipse(kRug, 150, 27), 2);
    // Each smaller ring covers the middle of the last. The ninth is 46 by 3, and a tenth would
    // have no height left.
    for (int ring = 0; ring < 9; ++ring) {
        room.Paint(Ellipse(kRug, 150 - ring * 13, 27 - ring * 3), [&](int x, int y) {
            return (x + 2 * y) % 5 == 0 ? Mix(braids[ring % 4], kGloom, 0.5) : braids[ring % 4];
        });
    }
}

void DrawCeiling(Canvas& room) {
    // Starts 4 to the left because the shadow moves 4 to the right, and so begins at column 0.
    CastShadow(room, Box(-4, 0, kRoomWidth + 4, kCeilingRow), 5);
    Timber(room, Box(-1, -1, kRoomWidth + 2, kCeilingRow), 0.3);
    for (int x = 24; x < kRoomWidth; x += 83) Timber(room, Box(x, -1, 14, kCeilingRow + 3), 0.45);
}

// A pipe with a collar at each bend and clamps along the way.
void DrawPipe(Canvas& room, const Points& course, int bore, const Ramp& metal) {
    const Mask pipe = Line(course, bore);
    CastShadow(room, pipe, 4);
    Shade(room, pipe, metal, {.roundness = 3, .level = 0.5});
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point span = course[i] - course[i - 1];
        const double length = span.Length();
        const int stretches = 1 + static_cast<int>(length / 90);
        for (int joint = 0; joint <= stretches; ++joint) {
            // The end collars sit one bore in from the bends, the rest evenly between. A span of
            // 364 with bore 8 has 5 stretches, so they come every 69.6 pixels from 8 to 356.
            const Point at =
                course[i - 1] + span * ((bore + (length - 2 * bore) * joint / stretches) / length);
            const int wide = span.y == 0 ? 4 : bore + 2, high = span.y == 0 ? bore + 2 : 4;
            Bevel(room, Box(static_cast<int>(at.x) - wide / 2, static_cast<int>(at.y) - high / 2, wide, high),
                  metal);
        }
    }
}

void DrawPlumbing(Canvas& room) {
    DrawPipe(room, {{600, 26}, {236, 26}, {236, 8}}, 8, kIron);
    DrawPipe(room, {{10, 8}, {10, 118}, {92, 118}, {92, 150}}, 6, kCopper);
    DrawPipe(room, {{600, 38}, {519, 38}, {519, 96}}, 6, kCopper);
    // Sits on the iron pipe, which runs along row 26.
    const Point hub{486, 26};
    const Mask spokes = Line(Placed({{-7, 0}, {7, 0}}, hub), 2) | Line(Placed({{0, -7}, {0, 7}}, hub), 2);
    const Mask wheel = (Disc(hub, 9) - Disc(hub, 6.4)) | spokes | Disc(hub, 3);
    CastShadow(room, wheel, 2);
    Bevel(room, wheel, Ramp::From(0xb83438));
}

// A window at street level, with the night behind it.
void DrawWindow(Canvas& room) {
    const Mask opening = Box(26, 46, 56, 34);
    Timber(room, Box(22, 42, 64, 42), 0.4);
    Gradient(room, opening, {0x141c40, 0x202e5c, 0x344c7c}, 46, 80);
    // One disc less another, shifted up and left, leaves a crescent.
    room.Fill(Disc({67, 56}, 5.5) - Disc({64, 54}, 4.6), 0xc8dcf0);
    for (const auto& [x, y] : Points{{32, 51}, {45, 57}, {38, 64}, {77, 66}, {58, 50}})
        room.Put(static_cast<int>(x), static_cast<int>(y), 0x8ca4d0);
    for (int x = 26; x < 82; ++x)
        room.Fill(Box(x, 77 - static_cast<int>(Hash(x, 1) * 7), 1, 10) & opening, 0x10202c);
    Timber(room, Box(52, 46, 4, 34), 0.4);
    Bevel(room, Box(19, 82, 70, 5), kConcrete);
}

// Everything falls off into the gloom in a few dithered steps, away from the bulb and the middle of the room.
void Dim(Canvas& room) {
    constexpr int kSteps = 4;
    room.Paint(room.Whole(), [&](int x, int y) {
        const double bulb = 1 - std::hypot(x - kBulb.x, (y - kBulb.y - 14) * 1.1) / 190;
        const double fill = 0.62 - 0.62 * std::pow(std::hypot((x - 330) / 380.0, (y - 180) / 240.0), 2);
        // The stronger of two lights counts, the bulb's pool or the broad fill. In the middle of
        // the fill 0.62 makes 2.48, which dithers between steps 2 and 3.
        const double light = std::max(bulb * 1.15, fill) * kSteps + (Bayer(x, y) - 0.5) * 0.6;
        const int step = std::clamp(static_cast<int>(std::lround(light)), 0, kSteps);
        // Step 4 leaves a pixel as it is, and step 0 mixes in 0.76 of the dark colour.
        return Mix(room.Get(x, y), 0x160f22, 0.19 * (kSteps - step));
    });
}

void DrawBulb(Canvas& room) {
    const int x = static_cast<int>(kBulb.x), y = static_cast<int>(kBulb.y);
    // The glow goes on first, so that it doesn't wash over the cord, socket and glass.
    Glow(room, kBulb, 30, 0xffc870, 0.5);
    room.Fill(Box(x - 1, 0, 2, y - 14), kGloom);
    Bevel(room, Box(x - 3, y - 15, 6, 8), kBrass);
    const Mask glass = Limb(kBulb - Point{0, 5}, 2.5, kBulb + Point{0, 1}, 5.5);
    room.Fill(glass, kBrass[2]);
    room.Fill(glass.Shrunk(), kLamplight);
    room.Fill(Disc(kBulb + Point{0, 1}, 2.6), 0xffffff);
    for (int bead = 0; bead < 13; ++bead) room.Put(x + 7, y - 10 + 2 * bead, kBrass[1]);
    room.Fill(Box(x + 3, y - 12, 4, 1) | Box(x + 6, y + 16, 3, 3), kBrass[1]);
}

}  // namespace

Canvas Room() {
    Canvas room(kRoomWidth, kRoomHeight);
    // The ceiling follows the plumbing, to hide the pipes' upper ends.
    for (const auto draw :
         {DrawWall, DrawFloor, DrawPlumbing, DrawCeiling, DrawPosters, DrawShelf, DrawStores, DrawWorkbench,
          DrawTimeMachine, DrawWindow, Dim, LightTimeMachine, DrawBulb})
        draw(room);
    // Comes last, since shadows, dimming and glow all blend new colours.
    LimitColors(room, kIndexedColors);
    return room;
}

}  // namespace art::basement
