/*
 * Builds a set of themed sneakers and returns them as a list. Each function first names the shapes
 * and materials that it reuses or combines, then starts a sneaker from a material and a sole,
 * among others, and chains panels and trimmings onto it. Many outlines run past the edge of the
 * shoe, which does no harm because the painter trims panels to their part. Panels and parts are
 * painted in list order, so what comes later covers what came before.
 */
#include "sneakers/prints.h"
#include "sneakers/sneaker.h"
#include "sneakers/soles.h"

namespace art::sneakers {
namespace {

using enum Finish;
using enum Join;

// A storm in gold and midnight blue, riding on a cloud.
Sneaker Thunderhead() {
    const Material gold{kGold, kMetal};
    // The corners go down one side of the bolt to its point at (100, 7) and back up the other, so
    // a new corner has to go in at its place along the outline.
    const Shape bolt = Plate(
        {{-6, 70}, {34, 42}, {28, 37}, {62, 25}, {56, 20}, {100, 7}, {38, 15}, {45, 21}, {12, 31}, {19, 38}});
    // The bolt minus a copy moved 1 right and 3 up leaves a strip along its lower edges, which
    // becomes the orange side. Naming navy twice gives it two of the four bands in the clouds.
    return Sneaker(kHigh, {Clouds({kNavy, kNavy, kCobalt, kSky}, 22), kLeather}, kLemon,
                   CloudSole({kChalk, kRubber}, kSky))
        .Add(kToeCap, kSewn, gold)
        .Collar({kChalk, kSuede}, 9)
        .Eyestay(gold, 9)
        .Tongue({kNavy, kQuilt}, kLemon)
        .Laces(kChalk, kNavy, 7)
        .Trim({bolt, kLemon, {{bolt - bolt.Moved({1, 3}), kPrinted, kOrange}}});
}

// Green scales, a plated belly, spines down the heel, a wing and claws.
Sneaker Wyvern() {
    // clang-format off
    const Shape wing = Patch({{46, 26}, {46, 26}, {38, 50}, {24, 66}, {-6, 74}, {-6, 74}, {4, 60}, {-4, 50},
                              {-4, 50}, {12, 44}, {10, 33}, {10, 33}, {28, 33}});
    // clang-format on
    const Shape bones = Cord({{46, 26}, {37, 50}, {23, 65}, {-6, 74}}, 5) |
                        Cord({{34, 52}, {16, 54}, {-4, 50}}, 2) | Cord({{36, 48}, {22, 42}, {10, 33}}, 2);
    // Drawn around (0, 0) so that it can be moved into place; the point given twice is the sharp
    // tip. Moved by (127, 9), the tip lands at (144, 4).
    const Shape claw = Patch({{0, 0}, {2, 7}, {11, 6}, {17, -5}, {17, -5}, {9, -1}});
    // The belly cord is 16 wide and its middle runs close to y = 0, so about half of it lies below
    // the upper and is trimmed. The bones end at sharp corners of the wing, so the two have to
    // change together.
    return Sneaker(kMid, {kGrass, kScales}, kRed, SawSole({kPine, kRubber}, kCream))
        .Add(Cord({{20, -2}, {60, 1}, {104, -2}}, 16), kBonded, {kGold, kRibbed})
        .Collar(kPine, 6)
        .Eyestay(kPine, 8)
        .TrimBehind({Repeated(Plate({{6, 2}, {-6, 11}, {8, 13}}), 3, {1, 11}), kGold})
        .Tongue({kRed, kScales}, kGold)
        .Laces(kGold, kRed, 6)
        .Trim({wing, Fade({kRed, kOrange, kGold}, {36, 52}, {0, 40}), {{bones, kPadded, kPine}}})
        .Trim({claw.Moved({127, 9}), kCream})
        .Trim({claw.Moved({118, 5}), kCream})
        .Trim({claw.Moved({106, 3}), kCream});
}

// A nebula with a ringed planet at the ankle.
Sneaker Stargazer() {
    // The hole sits 1 unit higher than the ring, so the band is about 4.4 units thick below and
    // 2.4 above, which makes the lower side look nearer.
    const Shape ring = Oval({32, 30}, 23, 7, 18) - Oval({32, 31}, 17, 3.6, 18);
    const Shape planet = Dot({32, 30}, 11);
    // The plate covers the half of the planet above a line that slopes like the ring. Taking that
    // half out of the ring lets the planet hide its far side, while the near side crosses in
    // front. The specks have a clear ground, so the clouds show between them.
    return Sneaker(kSock, Clouds({kNavy, kNavy, kViolet, kMagenta, kPink}, 20), kCyan,
                   BubbleSole({kCoal, kPatent}, kMagenta, kCyan))
        .Add(Star({70, 20}, 4, 7, 1.8) | Star({104, 11}, 4, 5, 1.5) | Star({16, 14}, 4, 4, 1.4), kPrinted,
             {kChalk, kLight})
        .Add(Everything(), kEtched, {Speckles(kClear, {kChalk, kCyan, kLemon}, 1, 7), kLight})
        .Collar({kCyan, kRibbed}, 7)
        .Trim({planet, Stripes({kGold, kOrange, kCream}, {-1, 3}), {}, 8})
        .Trim({ring - (planet & Plate({{10, 23}, {54, 38}, {32, 60}})), {kCyan, kPatent}})
        .PullTab(kMagenta);
}

// A quilted space suit of a shoe, with a porthole and a rocket strapped to its side.
Sneaker LiftOff() {
    // The rocket's pieces overlap so that no gap shows: the nozzle ends at x = 16 and the body
    // starts at 15, the body ends at 46 and the nose starts at 44. The gold bands are taller than
    // the body and are trimmed to it.
    const Material red{kRed, kPatent}, steel{kSteel, kMetal};
    // clang-format off
    const Shape flame = Patch({{8, 24}, {-2, 24}, {-9, 20}, {-9, 20}, {-4, 18}, {-10, 13}, {-10, 13},
                               {-3, 12}, {-7, 7}, {-7, 7}, {8, 8}});
    // clang-format on
    return Sneaker(kHigh, {kChalk, kQuilt}, kCoal, TrackSole(kCoal, kFog, kRed))
        .Add(kToeCap.Moved({-9, 0}), kBonded, steel)
        .Add(kToeCap.Moved({-4, 0}), kBonded, red)
        .Eyestay(kNavy, 8)
        .Collar(red, 10)
        .Add(Dot({72, 12}, 9.4), kPadded, {kGold, kMetal})
        .Add(Dot({72, 12}, 6.4), kSunk, kCobalt)
        .Add(Cord({{71, 10}, {75, 14}}, 2), kEtched, {kSky, kLight})
        .Tongue({kSteel, kRibbed}, kRed)
        .Laces(kOrange, kFog, 7)
        .Trim({Plate({{44, 22}, {20, 44}, {2, 48}, {14, 22}}), red})
        .Trim({flame, {Heat({kChalk, kLemon, kOrange, kRed}, {6, 16}, 12), kLight}})
        .Trim({Plate({{5, 26}, {16, 21}, {16, 11}, {5, 6}}), {kSlate, kMetal}})
        .Trim({Patch({{44, 24}, {53, 21}, {59, 16}, {59, 16}, {53, 11}, {44, 8}}), red})
        .Trim(
            {Block(15, 8, 31, 16), steel, {{Repeated(Block(22, 6, 3, 20), 2, {6, 0}), kPrinted, kGold}}, 6});
}

// A shark with gills, fins and a mouthful of teeth.
Sneaker GreatBite() {
    const Material hide{Color(0x5888bc), kLeather};
    const Shape mouth =
        Patch({{88, 12}, {88, 12}, {112, 13}, {142, 17}, {142, 17}, {142, 1}, {142, 1}, {106, 1}});
    // Upper teeth are 7 wide and 7 apart, so they touch; lower ones are 6 wide and leave a gap of
    // 1. Each copy rises a little, as the upper lip does.
    const Shape teeth = Repeated(Plate({{96, 14}, {99.5, 6}, {103, 14}}), 6, {7, 0.8}) |
                        Repeated(Plate({{100, 0}, {103, 6}, {106, 0}}), 6, {7, 0.5});
    // The teeth are cut to the mouth, or they would be printed across its lips. The gills need no
    // material, because a groove only changes the tone of what is there.
    return Sneaker(kSkate, hide, kRed, WedgeSole(kCyan, kChalk, kNavy))
        .Add(Patch({{-6, 8}, {30, 10}, {64, 13}, {100, 17}, {146, 21}, {146, -8}, {-6, -8}}), kPrinted,
             kChalk)
        .Add(mouth, kSunk, kWine)
        .Add(teeth & mouth, kPrinted, {kChalk, kLight})
        .Add(Repeated(Cord({{66, 27}, {63, 20}, {65, 13}}, 1.6), 3, {6, -1}), kGroove)
        .Add(Oval({106, 20}, 4.4, 3.4), kPrinted, {kLemon, kLight})
        .Add(Dot({107, 20}, 2) | Cord({{100, 24}, {112, 22}}, 2), kPrinted, {kInk, kLight})
        .Collar(kNavy, 5)
        .TrimBehind({Patch({{10, 24}, {-2, 42}, {-7, 62}, {-7, 62}, {8, 52}, {20, 36}}) |
                         Patch({{8, 38}, {-4, 30}, {-10, 14}, {-10, 14}, {8, 20}}),
                     hide})
        .TrimBehind(
            {Patch({{84, 32}, {74, 56}, {60, 68}, {44, 72}, {44, 72}, {52, 58}, {48, 36}}), hide, {}, 6})
        .Laces(kChalk, kNavy, 4, 3.4)
        .Trim({Patch({{56, 22}, {42, 22}, {32, 12}, {24, 0}, {24, 0}, {46, 8}}), hide});
}

// A circuit board whose tracks are alight.
Sneaker Mainframe() {
    // kLight holds the tone at 0 whatever the light, so the tracks look lit from within. The sole
    // takes the same print.
    const Material live{Color(0x6bffa8), kLight};
    const Shape tracks = Zigzag({{40, 36}, {50, 36}, {66, 20}, {86, 20}}, 1.6) |
                         Zigzag({{40, 30}, {48, 30}, {64, 14}, {108, 14}}, 1.6) |
                         Zigzag({{34, 24}, {34, 20}, {46, 8}, {124, 8}}, 1.6) |
                         Zigzag({{26, 24}, {26, 16}, {18, 8}, {12, 8}}, 1.6) |
                         Zigzag({{26, 42}, {26, 48}, {16, 48}}, 1.6) |
                         Zigzag({{34, 42}, {34, 50}, {44, 50}}, 1.6);
    Shape pads;
    // These are the far ends of the tracks, each set 1 unit lower; if a track moves, its pad has
    // to follow.
    for (const Point end : Points{{86, 19}, {108, 13}, {124, 7}, {12, 7}, {16, 47}, {44, 49}})
        pads = pads | Dot(end, 2.4);
    // The pins are bars right across the chip, which is laid over their middles and leaves 3 units
    // showing at each end.
    return Sneaker(kHigh, kCoal, kLime, LitSole({kCoal, kRubber}, live.print))
        .Add(Patch({{12, 58}, {48, 60}, {60, 34}, {96, 18}, {128, 13}, {128, -6}, {8, -6}, {10, 20}}), kSunk,
             Color(0x209460))
        .Add(tracks | pads, kPrinted, live)
        .Add(Repeated(Block(23, 22, 2, 22), 4, {4, 0}) | Repeated(Block(19, 26, 22, 2), 4, {0, 4}), kEtched,
             kGold)
        .Add(Block(22, 25, 16, 16), kPadded, kCoal)
        .Add(Block(27, 30, 6, 6), kPrinted, {kMagenta, kLight})
        .Eyestay(kCoal, 8)
        .Collar({kMagenta, kRibbed}, 7)
        .Tongue({kCoal, kMesh}, kMagenta)
        .Laces(kMint, kGold, 7, 2.8);
}

// Basalt cracking open over molten rock.
Sneaker Caldera() {
    // The molten ground takes no shade because of kLight, while the basalt pieces on it do, which
    // sets them apart. The sole's fade is brightest at the bottom, the one round the ankle at the
    // top.
    const Material basalt{kCoal, kSuede};
    // clang-format off
    return Sneaker(kBoot, {Shards({kCoal, Toned(kCoal, -1), Color(0x503444)}, kRed, kGold, 3.8), kLight},
                   kOrange, LugSole({Fade({kLemon, kOrange, kRed}, {0, 9}, {0, 22}), kLight}, kCoal))
        .Add(Plate({{146, 34}, {120, 34}, {124, 22}, {114, 15}, {120, 8}, {112, -8}, {146, -8}}), kPadded,
             basalt)
        .Eyestay(basalt, 8)
        .Add(Patch({{-4, 70}, {-4, 48}, {8, 47}, {12, 36}, {17, 47}, {27, 48}, {32, 41}, {37, 52}, {54, 56},
                    {60, 72}}),
             kPadded, {Fade({kRed, kOrange, kGold, kLemon}, {4, 36}, {0, 62}), kPatent})
        .Tongue(basalt, kRed)
        .Laces(kOrange, kLemon, 6);
    // clang-format on
}

// Cut from ice, with crystals growing out of the heel.
Sneaker Glacier() {
    const Color frost{0xc4f0ff};
    Shape snowflake;
    for (int arm = 0; arm < 6; ++arm) {
        // The arms are 60 degrees apart, and their dots end 7.7 from the heart, within the round
        // window of radius 10.4 that holds the snowflake.
        const Point heart{58.5, 11.5}, reach = Point{0, 6.5}.Rotated(60 * arm);
        snowflake = snowflake | Zigzag({heart, heart + reach}) | Dot(heart + reach, 1.2);
    }
    // Vein and core are both chalk, so a crack is one plain line.
    Sneaker sneaker(kRunner, {Shards({kSky, frost, Color(0x58a0f0), kLilac}, kChalk, kChalk, 1), kPatent},
                    kCobalt, SpringSole({frost, kPatent}, kCyan, kCobalt));
    sneaker.Add(kMudguard.Moved({6, -2}), kBonded, {kCobalt, kPatent})
        .Collar({kChalk, kSuede}, 6)
        .Eyestay({kChalk, kSuede}, 7)
        .Tongue({frost, kQuilt}, kCobalt)
        .Laces(kCobalt, kCyan, 5, 3)
        .Add(Dot({58, 12}, 10.4), kSunk, kCobalt)
        .Add(snowflake, kPrinted, {kChalk, kLight});
    for (const Point tip : Points{{20, 62}, {2, 58}, {-7, 38}, {-7, 16}}) {
        constexpr Point kRoot{26, 4};
        // On a line of two points the station at share 1 is the tip itself, with `along` pointing
        // from root to tip and `out` to the left of that.
        const Station axis = StationOn({kRoot, tip}, 1);
        const auto facet = [&](double side) {
            // Half a crystal: from the tip to a shoulder 9 back and 6 out, then in to 3 at the
            // root. A side of -1 mirrors it, so both halves make a crystal 12 wide.
            return Plate({tip, axis.Offset(-9, 6 * side), kRoot + axis.out * 3 * side, kRoot});
        };
        // Only the half on the `out` side gets the fade, so the halves read as two faces. Naming
        // sky twice keeps the cobalt near the root.
        sneaker.Trim({facet(1) | facet(-1),
                      {frost, kLight},
                      {{facet(1), kPrinted, {Fade({kCobalt, kSky, kSky}, kRoot, tip), kLight}}}});
    }
    return sneaker;
}

// A furry, horned, one-eyed thing that has been at the slime.
Sneaker Gobbler() {
    const Material slime{kLime, kPatent};
    // clang-format off
    const Shape drips = Patch({{-6, 72}, {-4, 50}, {6, 48}, {10, 34}, {15, 48}, {24, 51}, {40, 52}, {49, 50},
                               {54, 38}, {59, 50}, {70, 56}, {60, 76}});
    // clang-format on
    const Shape horn = Patch({{14, 56}, {3, 62}, {0, 78}, {0, 78}, {10, 69}, {24, 62}});
    // The eye is a part of its own, so its panels are trimmed to the ball. The lid is wider than
    // the ball and comes last, so it covers the top. Iris and pupil sit 3 units towards the toe,
    // which makes the eye look ahead.
    return Sneaker(kMoonBoot, {Speckles(kViolet, {kMagenta}, 5, 13), kSuede}, kWine, CloudSole(slime, kGrass))
        .Add(drips, kPadded, slime)
        .Add(Patch({{62, 22}, {62, 22}, {96, 19}, {132, 21}, {132, 21}, {118, 8}, {84, 8}}), kSunk, kWine)
        .Add(Oval({104, 9}, 12, 4), kPrinted, kCoral)
        .Tongue({kMagenta, kSuede}, kLime)
        .Add(Repeated(Plate({{72, 20}, {76, 12}, {80, 20}}), 5, {11, -0.2}), kPrinted, {kCream, kLight})
        .TrimBehind({horn, {kCream, kRibbed}})
        .TrimBehind({horn.Moved({34, 2}), {kCream, kRibbed}})
        .Laces(kOrange, kLime, 5, 4.4)
        .Trim({Dot({34, 30}, 14),
               {kChalk, kRubber},
               {{Dot({37, 29}, 8), kPrinted, kOrange},
                {Oval({37, 29}, 3.4, 6), kPrinted, {kInk, kLight}},
                {Dot({34, 33}, 2), kEtched, {kChalk, kLight}},
                {Oval({32, 46}, 20, 8, -10), kPadded, kViolet}},
               8});
}

// Speckled shell, cracked open on the yolk, with a fried egg at the ankle and a rasher for a strap.
Sneaker SunnySide() {
    // clang-format off
    const Shape shell = Plate({{-6, 38}, {10, 46}, {17, 37}, {26, 46}, {34, 36}, {44, 41}, {50, 26}, {60, 28},
                               {66, 15}, {78, 20}, {84, 11}, {96, 16}, {104, 30}, {146, 30}, {146, -8},
                               {-6, -8}});
    // clang-format on
    const Shape white =
        Patch({{11, 20}, {17, 30}, {28, 31}, {39, 32}, {46, 22}, {48, 12}, {38, 7}, {27, 8}, {15, 8}});
    // The first crack starts at (66, 15), a corner of the broken shell, so it carries on from the
    // break.
    const Shape cracks =
        Zigzag({{66, 15}, {69, 11}, {65, 8}, {70, 4}}) | Zigzag({{116, 22}, {120, 16}, {117, 12}, {125, 8}});
    // The shell is laid on twice, in plain chalk 2 units higher and then speckled in its own
    // place. The chalk left showing along the break is the shell's thickness. The speckled layer
    // is printed, because a bonded one would draw a seam between the two.
    return Sneaker(kHigh, {Fade({kOrange, kGold, kGold, kLemon}, {0, 10}, {0, 66}), kPatent}, kOrange,
                   FriedSole())
        .Add(shell.Moved({0, 2}), kBonded, kChalk)
        .Add(shell, kPrinted, Speckles(Color(0xecc490), {kGum, kCocoa, kGum}, 1.8, 7))
        .Add(cracks, kGroove)
        .Collar(kChalk, 6)
        .Tongue(kChalk, kGold)
        .Laces(kChalk, kOrange, 7)
        .Strap(0.12, 26, Stripes({kRust, kRust, kPink, kWine}, {-0.4, 1.6}), kGold)
        .Trim({white, {kChalk, kRubber}})
        .Trim({Dot({29, 20}, 7.4), kGold, {{Oval({27, 23}, 2.4, 1.4, 30), kEtched, {kChalk, kLight}}}, 6});
}

}  // namespace

std::vector<Sneaker> ShowyPairs() {
    return {Thunderhead(), Wyvern(),  Stargazer(), LiftOff(), GreatBite(),
            Mainframe(),   Caldera(), Glacier(),   Gobbler(), SunnySide()};
}

}  // namespace art::sneakers
