/*
 * Builds the soles that a Sneaker stands on, each from a few colours or materials. A sole is a
 * list of parts, many with panels that dress their surface, and the order of both decides what
 * shows. The helpers at the top share one ground curve, flat at the heel and rising toward the
 * toe; layers, stripes and studs stay together at the toe only where their spring values match or
 * lie close.
 */
#include "sneakers/soles.h"

#include <cmath>

namespace art::sneakers {
namespace {

using enum Finish;
using enum Join;

// A place above the ground, raised further where the sole springs up toward the toe.
Point Sprung(double x, double height, double spring = 5) {
    constexpr double kBall = 92;
    // Flat up to kBall, then a parabola that adds the full spring at kLength. With spring 5, the
    // line is 1.25 higher halfway between the two. The max keeps the square from lifting the heel
    // as well.
    return {x, height + spring * std::pow(std::max(0.0, x - kBall) / (kLength - kBall), 2)};
}

// A line along the sole at one height.
Points Level(double height, double spring = 5, double from = -4, double to = kLength + 4) {
    // The start may lie beyond the end: the line then runs from toe to heel, which is how Layer
    // and Band come back along their upper edge.
    constexpr int kStretches = 16;
    Points line;
    for (int i = 0; i <= kStretches; ++i)
        line.push_back(Sprung(from + (to - from) * i / kStretches, height, spring));
    return line;
}

// A layer from heel to toe between two heights, with rounded ends.
Shape Layer(double bottom, double top, double spring = 5) {
    Points outline = Level(bottom, spring, 4, kLength - 5);
    outline.insert(outline.end(),
                   {Sprung(kLength - 1, bottom + 2, spring), Sprung(kLength, (bottom + top) / 2, spring)});
    // The upper edge springs less than the lower, so the layer thins toward the toe: by default
    // 3.5 against 5. Lines drawn on such a wall take a spring between the two, such as the 4 of a
    // stitch line.
    const Points upper_edge = Level(top, spring * 0.7, kLength - 1, 2);
    outline.insert(outline.end(), upper_edge.begin(), upper_edge.end());
    // Needs a layer at least 4 thick, or these two points would change places; the tread of
    // SpringSole, from 0 to 4, puts both at height 2.
    outline.insert(outline.end(), {{0.5, top - 2}, {0.5, bottom + 2}});
    return Plate(outline);
}

// A stripe between two heights that runs off both ends of the sole.
Shape Band(double bottom, double top, double spring) {
    Points outline = Level(bottom, spring);
    const Points upper_edge = Level(top, spring, kLength + 4, -4);
    outline.insert(outline.end(), upper_edge.begin(), upper_edge.end());
    return Plate(outline);
}

// Copies of a shape, spread evenly along the ground.
Shape Row(const Shape& one, int count, double from, double to, double spring = 5) {
    // Both ends get a copy, so count must be at least 2: 5 copies from 6 to 18 stand at 6, 9, 12,
    // 15 and 18. Copies are lifted with the ground but not tilted.
    Shape row;
    for (int i = 0; i < count; ++i)
        row = row | one.Moved(Sprung(from + (to - from) * i / (count - 1), 0, spring));
    return row;
}

Panel Tread(Color dye, double spring = 5) {
    return {Band(-6, 4, spring), kBonded, {dye, kRubber}};
}

}  // namespace

Sole CupSole(const Material& wall, Color tread) {
    const Shape notches = Row(Block(0, -1, 2, 2.6), 6, 10, 40) | Row(Block(0, -1, 2, 2.6), 9, 78, 126);
    return {15,
            {{Layer(0, 15),
              wall,
              {Tread(tread),
               {notches, kGroove},
               {Cord(Level(11.5, 4)), kStitch},
               {Row(Block(0, 6, 1, 3), 7, 116, 134) | Row(Block(0, 6, 1, 3), 5, 6, 18), kGroove},
               {Cord({{46, 3}, {72, 3}}, 8), kBonded, {tread, kRibbed}}}}}};
}

Sole TapedSole(const Material& wall, Color stripe, Color bumper) {
    return {14,
            {{Layer(0, 14, 3),
              wall,
              {{Band(8, 10, 2.5), kPrinted, stripe},
               {Band(-2, 3, 3), kPrinted, bumper},
               {Cord(Level(5.5, 3, 114), 11), kBonded, {bumper, kRibbed}},
               {Block(-2, 3, 12, 8), kBonded, stripe}}}}};
}

Sole WedgeSole(Color wall, Color wedge, Color tread) {
    // clang-format off
    const Shape foam = Patch({{3, 21}, {3, 21}, {30, 19}, {70, 16}, {105, 15}, {128, 17}, {139, 21},
                              {139, 21}, {134, 11}, {116, 5}, {92, 3}, {50, 3}, {10, 3}, {-2, 6}, {-2, 6}});
    // clang-format on
    const Points ground{{0, 6}, {10, 4}, {50, 4}, {92, 4}, {116, 6}, {133, 12}, {139, 21}, {137, 27}};
    // A spring of 12 instead of 5 lifts the studs with the ground line above, which climbs steeply
    // at the toe.
    const Shape studs = Row(Block(0, 0, 4, 4), 16, 6, 124, 12);
    return {
        16,
        {{foam, {wall, kRubber}, {{Plate({{-4, 15}, {30, 14}, {88, 9}, {30, 9}, {-4, 10}}), kBonded, wedge}}},
         {Cord(ground, 3.4) | studs, {tread, kRubber}}}};
}

Sole BubbleSole(const Material& wall, Color gel, Color tread) {
    // clang-format off
    Part slab{Patch({{2, 25}, {2, 25}, {24, 25}, {55, 21}, {90, 18}, {120, 19}, {139, 23}, {139, 23},
                     {139, 14}, {128, 6}, {105, 1}, {80, 0}, {40, 0}, {10, 0}, {0, 4}, {-1, 14}}),
              wall,
              {Tread(tread, 9)},
              4};
    // clang-format on
    double x = 13;
    for (const double radius : {6.6, 6.6, 5.6, 4.6, 3.6, 3.0, 2.4}) {
        const Point centre{x, 8.6 + radius * 0.8};
        slab.panels.push_back({Dot(centre, radius), kSunk, {gel, kRubber}});
        slab.panels.push_back(
            {Dot(centre + Point{0.3, -0.3} * radius, radius * 0.3), kEtched, {kChalk, kLight}});
        // Advancing by a full diameter and 4 leaves a gap of 4 between equal bubbles and up to 5
        // before a smaller one: the first centres are at 13, 30.2, 47.4 and 62.6.
        x += 2 * radius + 4;
    }
    return {19, {slab}};
}

Sole LugSole(const Material& wall, Color tread) {
    const Shape lug = Plate({{-5, 8}, {-3, 0}, {4, 0}, {5, 8}});
    // The rows stop at 41 and start again at 72 to leave the arch free. Below, the oval is cut
    // from the layer before the lugs join it, so it cannot bite into a lug.
    const Shape lugs = Row(lug, 4, 5, 41) | Row(lug, 6, 72, 134);
    return {19,
            {{Layer(8, 19), wall, {{Cord(Level(15.5, 4)), kStitch}}},
             {(Layer(4, 10) - Oval({57, 1}, 11, 6)) | lugs |
                  Row(Plate({{-5, 9}, {-2, 13}, {2, 13}, {5, 9}}), 6, 8, 132),
              {tread, kRubber}}}};
}

Sole WaveSole(Color top, Color middle, Color tread) {
    // clang-format off
    const Shape crest = Patch({{1, 29}, {14, 31}, {32, 24}, {52, 27}, {74, 22}, {96, 24}, {118, 22},
                               {138, 27}, {140, 18}, {120, 10}, {60, 8}, {2, 12}});
    const Shape swell = Patch({{-3, 16}, {8, 21}, {26, 14}, {48, 19}, {70, 12}, {92, 17}, {114, 13},
                               {136, 18}, {136, 11}, {112, 4}, {60, 5}, {10, 3}, {-4, 7}});
    // clang-format on
    const Shape pads = Patch({{-5, 5}, {6, 10}, {22, 6}, {40, 10}, {52, 3}, {44, 0}, {20, 0}, {2, 0}}) |
                       Patch({{66, 3}, {78, 8}, {94, 6}, {110, 9}, {132, 11}, {126, 5}, {104, 0}, {78, 0}});
    return {22,
            {{crest, {top, kRubber}, {}, 5},
             {swell, {middle, kRubber}, {}, 5},
             {pads, {tread, kRubber}, {{Row(Cord({{0, 0}, {2, 4}}), 19, 2, 122), kGroove}}}}};
}

Sole PodSole(Color plate, const Material& pods) {
    Sole sole{19, {}};
    // Runs from toe to heel so that each pod overlaps the one ahead of it: they are 18.4 wide but
    // 17.4 apart. The plate comes after them and hides their tops.
    for (int pod = 7; pod >= 0; --pod) {
        const double radius = 9.4 - pod * 0.4;
        sole.parts.push_back({Oval(Sprung(9 + pod * 17.4, radius - 0.6, 8), 9.2, radius), pods, {}, 6});
    }
    sole.parts.push_back({Layer(13, 20), {plate, kRubber}});
    return sole;
}

Sole SpringSole(const Material& wall, Color coil, Color tread) {
    const Shape springs = Repeated(Repeated(Cord({{7, 5}, {17, 7}}, 2.6), 3, {0, 4.5}), 3, {17, 0});
    // Cut out of the wall below, this opens the heel so that the posts and coils, listed before
    // the wall, show through. Both stand 17 apart and must keep the same step.
    const Shape arch =
        Patch({{-9, 17}, {-9, 17}, {30, 17}, {56, 16}, {68, 9}, {72, -2}, {72, -2}, {-9, -2}, {-9, -2}});
    return {23,
            {{Repeated(Block(10, 3, 5, 16), 3, {17, 0}), kCoal},
             {springs, {coil, kMetal}},
             {Layer(2, 23) - arch, wall, {{Repeated(Cord({{88, 9}, {93, 17}}, 2), 5, {7, 0.4}), kGroove}}},
             {Layer(0, 4), {tread, kRubber}}}};
}

Sole SawSole(const Material& wall, const Material& teeth) {
    return {17,
            {{Row(Plate({{-4, 10}, {-5, 0}, {-3, 0}, {8, 8}, {8, 10}}), 12, 6, 130), teeth},
             {Layer(7, 17), wall}}};
}

Sole PlatformSole(const Material& wall, Color filling, Color tread) {
    return {23,
            {{Layer(0, 23, 3),
              wall,
              {{Band(11, 16, 2.5), kPadded, filling}, {Band(-6, 4, 3), kBonded, {tread, kRibbed}}},
              4}}};
}

// The two blocks leave a gap in the middle, where only the bridge, laid first, joins them. The
// front tread springs 10 instead of 5 to follow the higher toe.
Sole SplitSole(const Material& wall, Color bridge, Color tread) {
    // clang-format off
    const Shape heel = Patch({{0, 22}, {5, 30}, {5, 30}, {16, 21}, {34, 27}, {34, 27}, {42, 16}, {52, 4},
                              {46, 0}, {24, 0}, {6, 0}, {-1, 7}});
    const Shape fore = Patch({{68, 4}, {76, 16}, {84, 26}, {84, 26}, {98, 18}, {120, 18}, {139, 23},
                              {139, 23}, {137, 11}, {120, 3}, {98, 0}, {76, 0}});
    // clang-format on
    return {
        16,
        {{Block(30, 7, 60, 10), {bridge, kRibbed}},
         {heel, wall, {Tread(tread), {Cord({{6, 15}, {18, 11}, {34, 16}}), kGroove}}, 5},
         {fore, wall, {Tread(tread, 10), {Repeated(Cord({{90, 4}, {87, 13}}), 4, {9, 0.8}), kGroove}}, 5}}};
}

Sole HeeledSole(Color welt, Color heel) {
    // clang-format off
    const Shape sole = Patch({{2, 14}, {2, 14}, {60, 14}, {110, 14}, {140, 18}, {140, 18}, {138, 10},
                              {118, 3}, {92, 0}, {70, 3}, {48, 8}, {2, 8}, {2, 8}});
    // clang-format on
    return {13,
            {{Plate({{2, 9}, {4, 0}, {38, 0}, {40, 9}}),
              heel,
              {{Repeated(Cord({{0, 2.5}, {42, 2.5}}), 2, {0, 3}), kGroove}}},
             {sole, welt, {{Cord(Level(10.5, 4)), kStitch}}}}};
}

Sole LitSole(const Material& wall, const Print& light) {
    // Band runs off both ends of the sole, so the Block trims the light to x from 3 to 137. The
    // notches are cut from the layer itself, which makes them gaps and not grooves.
    return {17,
            {{Layer(0, 17) - Row(Block(0, -1, 3, 3), 8, 14, 122),
              wall,
              {{Band(5, 12, 5) & Block(3, 0, 134, 20), kPrinted, {light, kLight}},
               {Row(Block(0, 7, 6, 2), 12, 6, 127), kEtched, {kChalk, kLight}}}}}};
}

Sole CloudSole(const Material& puffs, Color tread) {
    Sole sole{16, {{Layer(0, 8), {tread, kRubber}}}};
    Shape bank = Layer(3, 15);
    // The second number is a radius, not a height. Centres stand radius + 2 above the ground
    // curve, so the puffs share a lowest point of 2 there while their tops range from 18 to 26.
    for (const auto& [x, radius] :
         Points{{8, 10}, {25, 12}, {44, 9}, {61, 10}, {79, 8}, {96, 9}, {114, 8}, {132, 9}})
        bank = bank | Oval(Sprung(x, radius + 2), radius + 1, radius);
    sole.parts.push_back(
        {bank, puffs, {{Repeated(Cord({{14, 13}, {18, 9}, {25, 8}}), 4, {34, 0}), kGroove}}, 6});
    return sole;
}

Sole FriedSole() {
    // clang-format off
    const Shape white = Patch({{-5, 6}, {-1, 15}, {14, 19}, {34, 15}, {56, 20}, {80, 15}, {104, 18},
                               {126, 16}, {140, 19}, {144, 9}, {134, 3}, {100, 1}, {50, 1}, {8, 1}});
    // clang-format on
    const Shape crisp_edge = Row(Oval({0, 3}, 6, 3.4), 15, 1, 136, 2);
    return {15,
            {{crisp_edge, {kGum, kSuede}},
             {white - Row(Oval({0, 0}, 7, 3.4), 7, 12, 128, 2),
              {kChalk, kPatent},
              {{Repeated(Dot({14, 11}, 0.6) | Dot({19, 8}, 0.6) | Dot({29, 12}, 0.6), 4, {32, 0}), kEtched,
                kCoal}},
              5}}};
}

Sole TrackSole(Color belt, Color wheel, Color hub) {
    const Shape loop = Cord({{10, 11}, {130, 11}}, 19) | Repeated(Block(9, 0, 4, 4), 16, {8, 0});
    // Eight wheels 17 apart run from 11 to 130, close to the belt's own 10 to 130. The hubs need
    // the same count and step, and come last so that the wheels do not cover them.
    return {22,
            {{loop,
              {belt, kRubber},
              {{Cord({{10, 11}, {130, 11}}, 13), kSunk, Toned(belt, -2)},
               {Repeated(Dot({11, 10}, 6.4), 8, {17, 0}), kPadded, {wheel, kMetal}},
               {Repeated(Dot({11, 10}, 2.4), 8, {17, 0}), kPrinted, hub}}},
             {Layer(18, 23, 0), {wheel, kMetal}}}};
}

}  // namespace art::sneakers
