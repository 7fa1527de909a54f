#include "sneakers/prints.h"
#include "sneakers/sneaker.h"
#include "sneakers/soles.h"

namespace art::sneakers {
namespace {

using enum Finish;
using enum Join;

// Orvik's own pair: chalk leather, teal suede and the house comet.
Sneaker FirstStep() {
    return Sneaker(kMid, kChalk, kOrange, CupSole(kChalk, kGum))
        .Add(kToeBox, kPrinted, {kChalk, kPunched})
        .Add(kMudguard, kSewn, {kTeal, kSuede})
        .Add(kHeelCounter, kSewn, {kTeal, kSuede})
        .Collar(kTeal, 9)
        .Eyestay({kTeal, kSuede})
        .Comet({68, 13}, kOrange, kChalk)
        .Tongue({kChalk, kMesh}, kOrange)
        .Laces(kChalk, kGold, 6)
        .Bow(kChalk)
        .PullTab(kOrange);
}

// Quilted velvet with an ermine collar and a crown.
Sneaker Regent() {
    const Shape crown = Plate({{22, 26}, {19, 42}, {27, 35}, {33, 46}, {39, 35}, {47, 42}, {44, 26}});
    return Sneaker(kHigh, {kViolet, kQuilt}, kWine, CupSole(kCream, kGold))
        .Add(kToeCap, kSewn, {kGold, kMetal})
        .Add(kHeelCounter.Moved({0, -5}), kSewn, {kGold, kMetal})
        .Eyestay(kViolet)
        .Collar({Speckles(kChalk, {kCoal}, 2, 7), kSuede}, 12)
        .Add(crown, kBonded, {kGold, kMetal})
        .Add(Repeated(Dot({27, 30}, 1.6), 3, {6, 0}), kEtched, kRed)
        .Tongue({kViolet, kSuede}, kGold)
        .Laces(kGold, kCream, 7);
}

// A clean tennis shoe with chips of coloured stone at heel and toe.
Sneaker Terrazzo() {
    const Print stone = Speckles(kPine, {kCoral, kMint, kChalk, kGold}, 3, 6);
    return Sneaker(kCourt, kChalk, kCoral, TapedSole({kGum, kRubber}, kCream, kCocoa))
        .Add(Plate({{42, 24}, {80, 18}, {84, 4}, {44, 4}}), kPrinted, {kChalk, kPunched})
        .Add(kMudguard, kSewn, stone)
        .Add(kHeelWing, kSewn, stone)
        .Collar(kCoral, 5)
        .Eyestay({kMint, kSuede}, 9)
        .Tongue(kChalk, kPine)
        .Laces(kCoral, kGold, 5)
        .Bow(kCoral);
}

// A fat skate shoe in asphalt, with road markings.
Sneaker Roadworks() {
    const Print asphalt = Speckles(kCoal, {kSlate}, 1.4, 4);
    return Sneaker(kSkate, {asphalt, kSuede}, kLemon, CupSole({kLemon, kRubber}, kCoal))
        .Add(Repeated(Block(42, 9, 11, 5), 4, {17, 0}), kPrinted, kChalk)
        .Add(kToeCap, kSewn, {kSlate, kSuede})
        .Add(kHeelCounter.Moved({0, 3}), kSewn, Stripes({kLemon, kCoal}, {4, -4}))
        .Collar({kSlate, kMesh}, 9)
        .Eyestay({kSlate, kSuede}, 11)
        .Tongue({kCoal, kMesh}, kOrange)
        .Laces(kLemon, kFog, 4, 5.6);
}

// A chunky runner in rolling layers of pastel.
Sneaker Sherbet() {
    // clang-format off
    return Sneaker(kRunner, {kChalk, kMesh}, kLilac, WaveSole(kChalk, kPink, kViolet))
        .Add(Cord({{0, 24}, {20, 17}, {44, 22}, {66, 15}, {90, 20}}, 8), kBonded, kSky)
        .Add(Patch({{-6, 18}, {18, 12}, {44, 15}, {68, 8}, {96, 10}, {122, 9}, {134, 22}, {146, 0}, {70, -10},
                    {-6, -8}}),
             kSewn, {kLilac, kSuede})
        .Collar(kLilac, 5)
        .Eyestay(kChalk, 8)
        .Tongue({kChalk, kMesh}, kSky)
        .Laces(kPink, kViolet, 5)
        .Bow(kPink)
        .PullTab(kSky);
    // clang-format on
}

// A slip-on baked like a loaf, with a gingham heel and an ear of wheat.
Sneaker Loafer() {
    const Shape scores = Repeated(Oval({78, 28}, 9, 2.8, 35), 4, {14, -4.2});
    const Shape wheat = Cord({{34, 11.5}, {66, 11.5}}) | Oval({67, 11}, 3.6, 1.4) |
                        Repeated(Oval({46, 14}, 3.4, 1.3, 40) | Oval({46, 8}, 3.4, 1.3, -40), 4, {5, 0});
    return Sneaker(kSlipOn, {Fade({kCream, kTan, kGum, kGum}, {0, -6}, {5, 30}), kSuede}, kRed,
                   TapedSole({kCream, kSuede}, kRed, kTan))
        .Add(scores.Moved({-1.5, 1}), kPrinted, kCocoa)
        .Add(scores, kPrinted, {kCream, kSuede})
        .Add(Cord({{68, 18}, {84, 12}, {108, 8}, {128, 8}, {138, 13}}), kStitch)
        .Add(wheat, kPrinted, kCocoa)
        .Add(kHeelCounter.Moved({-4, 0}), kSewn, Plaid(kChalk, kRed, kChalk))
        .Add(Plate({{50, 38}, {68, 46}, {60, 23}, {56, 23}}), kSunk, {kRed, kRibbed})
        .Collar(kCream, 4)
        .PullTab(kRed);
}

// A trail shoe mapped with the hills of a red planet.
Sneaker Rover() {
    // clang-format off
    return Sneaker(kRunner, Contours(kRust, kOrange), kCyan, LugSole({kTan, kRubber}, kCoal))
        .Add(Plate({{-6, 22}, {14, 16}, {24, 6}, {40, 11}, {52, 4}, {72, 9}, {88, 4}, {118, 7}, {128, 24},
                    {146, 24}, {146, -8}, {-6, -8}}),
             kBonded, {kWine, kRubber})
        .Collar({kCoal, kMesh}, 6)
        .Add(Plate({{40, 9}, {52, 25}, {58, 17}, {63, 22}, {74, 9}}), kBonded, kCream)
        .Add(Plate({{52, 25}, {55, 9}, {64, 9}}) | Plate({{63, 22}, {67, 9}, {74, 9}}), kPrinted, kGold)
        .Eyestay(kCoal, 7)
        .Tongue({kWine, kMesh}, kCream)
        .Laces(kCyan, kFog, 5, 2.6)
        .PullTab(kCyan);
    // clang-format on
}

// Flames lick back from the toe.
Sneaker HotRod() {
    const Shape flames = Patch({{146, -6}, {146, 26}, {112, 24}, {96, 17}, {74, 25}, {74, 25}, {84, 14},
                                {62, 19},  {48, 33},  {30, 42},  {30, 42}, {42, 27}, {52, 14}, {34, 18},
                                {14, 30},  {14, 30},  {24, 14},  {40, 6},  {14, 6},  {14, 6},  {40, -6}});
    return Sneaker(kPlimsoll, {kWine, kPatent}, kGold, SawSole({kChalk, kRubber}, kRed))
        .Add(kBackStay, kSewn, kCoal)
        .Add(flames, kBonded, Fade({kRed, kOrange, kOrange, kGold, kLemon}, {10, 30}, {120, 0}))
        .Collar(kCoal, 4)
        .Eyestay(kCoal, 8)
        .Tongue(kWine, kLemon)
        .Laces(kOrange, kFog, 7, 3)
        .Bow(kOrange);
}

// Riveted chrome plates and quilted blue leather, on springs.
Sneaker Ironclad() {
    // Chrome mirrors the sky in slanting bands.
    const Material chrome{Stripes({kSlate, kSteel, kSteel, kSky, Color(0xffffff), Color(0xffffff), kFog,
                                   Color(0xffffff), kFog, kSteel},
                                  {2.2, -1.2}),
                          kPatent};
    const Material steel{kSteel, kMetal}, brass{kGold, kMetal};
    const Shape rivets = Repeated(Dot({9, 5}, 1.2), 3, {10, 0}) | Dot({9, 19}, 1.2) | Dot({20, 14}, 1.2) |
                         Repeated(Dot({98, 5}, 1.2), 3, {13, 0.5});
    return Sneaker(kMid, {kCobalt, kQuilt}, kRed, SpringSole(chrome, kGold, kCobalt))
        .Add(kToeCap.Moved({-22, 0}), kPadded, chrome)
        .Add(kToeCap.Moved({-10, 0}), kPadded, chrome)
        .Add(kToeCap.Moved({4, 0}), kPadded, chrome)
        .Eyestay(kCoal, 9)
        .Add(kHeelCounter, kPadded, chrome)
        .Add(rivets, kEtched, kSlate)
        .Collar(kNavy, 9)
        .Tongue({kFog, kRibbed}, kCobalt)
        .Strap(0.22, 17, kRed, kGold)
        .Strap(0.64, 14, kRed, kGold)
        .Trim({Star({27, 31}, 8, 12, 8) | Dot({27, 30.5}, 9), brass, {{Dot({27, 30.5}, 4.4), kSunk, steel}}});
}

// A driving shoe with a chequered flag and a racing number.
Sneaker PolePosition() {
    return Sneaker(kCourt, {kLemon, kPatent}, kRed, SplitSole({kCoal, kRubber}, kRed, kFog))
        .Add(Plate({{-6, 44}, {30, 44}, {50, -8}, {-6, -8}}), kBonded, Checks(kChalk, kCoal, 6))
        .Add(Cord({{80, 13}, {110, 13}, {140, 9}}, 4), kPrinted, kRed)
        .Collar(kCoal, 4)
        .Eyestay(kCoal, 7)
        .Add(Dot({60, 15}, 10.4), kBonded, kChalk)
        .Add(Zigzag({{56, 20}, {65, 20}, {59, 9}}, 2.8), kPrinted, kRed)
        .Tongue(kLemon, kRed)
        .Laces(kRed, kFog, 5);
}

// A knitted sock as a heat camera sees it.
Sneaker Thermal() {
    const Print heat = Heat({kCream, kLemon, kOrange, kRed, kMagenta, kViolet, kNavy}, {72, 8}, 52);
    return Sneaker(kSock, {heat, kKnit}, kMagenta,
                   PodSole(kCoal, {Fade({kViolet, kMagenta, kOrange}, {0, 0}, {140, 0}), kPatent}))
        .Collar({kCoal, kRibbed}, 9)
        .Add(kHeelCounter.Moved({-6, -4}), kBonded, {kCoal, kPatent})
        .Add(Cord({{52, 54}, {58, 42}, {76, 28}, {98, 19}}), kStitch)
        .PullTab(kOrange);
}

// A slice of watermelon, closed with three straps.
Sneaker Watermelon() {
    const Print pips = Sprinkles(Color(0xf84c60), {kCoal});
    return Sneaker(kCourt, pips, kChalk, CupSole(Stripes({kGrass, kPine}, {6, -2}), kPine))
        .Add(Cord({{2, 44}, {3, 14}, {22, 1}, {70, -1}, {116, 1}, {136, 10}, {138, 24}}, 15), kBonded, kChalk)
        .Add(Cord({{-2, 44}, {0, 12}, {20, -3}, {70, -5}, {118, -3}, {140, 8}, {142, 24}}, 15), kPrinted,
             kLime)
        .Collar(kGrass, 5)
        .Tongue(kGrass, kChalk)
        .Strap(0.1, 12, kChalk, kGrass)
        .Strap(0.46, 10, kChalk, kGrass)
        .Strap(0.82, 7, kChalk, kGrass);
}

// Breakers roll under a sunset, over a sole full of bubbles.
Sneaker Riptide() {
    // clang-format off
    const Shape wave = Patch({{-6, -4}, {-2, 10}, {8, 26}, {22, 31}, {34, 24}, {34, 24}, {24, 23}, {21, 14},
                              {30, 6}, {44, 4}, {44, -4}});
    // clang-format on
    const Shape surf =
        wave.Moved({6, 4}) | wave.Moved({44, -7}) | wave.Moved({92, -16}) | Block(0, -4, 140, 7);
    return Sneaker(kMid, {Fade({kGold, kCoral, kCoral}, {0, 8}, {0, 52}), kLeather}, kNavy,
                   BubbleSole({kChalk, kRubber}, kCyan, kCobalt))
        .Add(surf.Moved({1, 3}), kBonded, kChalk)
        .Add(surf, kPrinted, Fade({kNavy, kCobalt, kCobalt, kSky}, {0, -4}, {0, 36}))
        .Collar(kCobalt, 6)
        .Eyestay(kCobalt, 7)
        .Tongue({kSky, kMesh}, kCoral)
        .Laces(kChalk, kCyan, 6, 3)
        .PullTab(kCyan);
}

// A hiking boot with a flannel shaft and a fleece collar.
Sneaker Homestead() {
    return Sneaker(kBoot, {kTan, kSuede}, kCream, LugSole({kCream, kRubber}, kCocoa))
        .Add(Patch({{-4, 70}, {56, 70}, {54, 40}, {40, 24}, {16, 24}, {-4, 30}}), kSunk,
             Plaid(kGrass, kNavy, kGold))
        .Add(kMudguard, kSewn, kCocoa)
        .Add(kHeelCounter, kSewn, kCocoa)
        .Eyestay(kGum, 12)
        .Collar({kCream, kSuede}, 8)
        .Tongue({kTan, kSuede}, kPine)
        .Laces(kRed, kGold, 6, 3)
        .Bow(kRed)
        .PullTab(kRed);
}

// Pink icing and sprinkles on dough, with jam in the sole.
Sneaker Doughnut() {
    // clang-format off
    const Shape icing = Patch({{-8, 70}, {-6, 22}, {8, 20}, {14, 9}, {21, 20}, {32, 19}, {39, 6}, {47, 17},
                               {60, 15}, {68, 5}, {76, 13}, {92, 11}, {100, 4}, {108, 11}, {126, 9},
                               {146, 14}, {120, 70}});
    // clang-format on
    return Sneaker(kSkate, {kTan, kSuede}, kCocoa, PlatformSole({kCream, kSuede}, kRed, kGum))
        .Add(icing, kPadded, Sprinkles(kPink, {kChalk, kCobalt, kLemon, kMagenta, kTeal}))
        .Collar({kCocoa, kPatent}, 5)
        .Tongue({kCocoa, kPatent}, kPink)
        .Laces(kChalk, kMagenta, 4, 4.6);
}

// An old jogger in rye brown, with a harvest sun going down on its side.
Sneaker Harvest() {
    const Shape slats = Repeated(Block(30, 2, 60, 1.6), 3, {0, 5});
    return Sneaker(kRunner, {kCocoa, kTwill}, kGold, WedgeSole(kCream, kOrange, kCoal))
        .Add(Dot({60, 5}, 20) - slats, kPrinted, Fade({kRed, kOrange, kGold, kLemon}, {0, 0}, {0, 24}))
        .Add(kMudguard.Moved({4, -2}), kSewn, {kTan, kSuede})
        .Add(kHeelCounter, kSewn, {kTan, kSuede})
        .Collar(kOrange, 5)
        .Eyestay({kTan, kSuede}, 8)
        .Tongue({kGold, kTwill}, kRust)
        .Laces(kCream, kCocoa, 5)
        .Bow(kCream);
}

// A high-top with the controls of a video game.
Sneaker PlayerOne() {
    return Sneaker(kHigh, kFog, kMagenta,
                   LitSole({kCoal, kRubber}, Stripes({kRed, kLemon, kGrass, kSky}, {11, 0})))
        .Add(kToeCap, kSewn, {kSlate, kPunched})
        .Add(Cord({{26, 18}, {74, 13}}, 25), kSunk, kNavy)
        .Add(Block(18, 15, 18, 6) | Block(24, 9, 6, 18), kPadded, kChalk)
        .Add(Repeated(Cord({{43, 12}, {46, 13}}, 2.4), 2, {8, 0}), kEtched, kFog)
        .Add(Dot({64, 11}, 4.6), kPadded, {kLime, kPatent})
        .Add(Dot({75, 16}, 4.6), kPadded, {kMagenta, kPatent})
        .Collar({kSlate, kRibbed}, 9)
        .Eyestay(kSlate, 8)
        .Tongue({kCoal, kMesh}, kLime)
        .Laces(kChalk, kCoal, 7)
        .Strap(0.14, 38, kMagenta, kChalk);
}

// Daisies on canvas, raised on a platform.
Sneaker Meadow() {
    return Sneaker(kPlimsoll, {Daisies(kCoral, kChalk, kGold), kTwill}, kLemon,
                   PlatformSole({kChalk, kRubber}, kLemon, kGrass))
        .Add(kBackStay, kSewn, {kGrass, kTwill})
        .Add(kMudguard.Moved({14, -2}), kSewn, {kGrass, kTwill})
        .Collar(kChalk, 3)
        .Eyestay({kCoral, kTwill}, 9)
        .Tongue({kCoral, kTwill}, kChalk)
        .Laces(kLemon, kChalk, 7, 3)
        .Bow(kLemon);
}

// A two-tone bowling shoe with a pin on its saddle.
Sneaker Strike() {
    const Shape pin = Oval({63, 11}, 4.6, 8.4) | Block(62, 16, 3, 8) | Dot({63, 25}, 3);
    const Shape wingtip =
        Patch({{84, -6}, {94, 8}, {108, 9}, {116, 14}, {108, 23}, {108, 23}, {146, 28}, {146, -6}});
    return Sneaker(kCourt, kCream, kWine, HeeledSole(kTan, kCocoa))
        .Add(wingtip, kSewn, {kRed, kPatent})
        .Add(Repeated(Dot({122, 14}, 0.6), 4, {3, -2}) | Repeated(Dot({100, 4}, 0.6), 7, {4, 0.3}), kEtched,
             kCream)
        .Add(kHeelCounter.Moved({0, 4}), kSewn, {kRed, kPatent})
        .Add(kSaddle, kSewn, {kPine, kPatent})
        .Add(pin, kPrinted, kChalk)
        .Add(pin & Block(50, 18, 20, 3), kPrinted, kRed)
        .Collar(kPine, 3)
        .Tongue(kCream, kRed)
        .Laces(kChalk, kGold, 5, 2.6);
}

// A ginger cat: striped fur, a white paw, a bell and a tail.
Sneaker TomCat() {
    return Sneaker(kMid, {Tabby(kOrange, kCocoa), kSuede}, kPink, PodSole(kChalk, {kPink, kRubber}))
        .Add(kToeCap.Moved({-6, 0}), kPadded, {kChalk, kSuede})
        .Add(Repeated(Cord({{120, 18}, {124, 12}, {125, 5}}), 2, {7, -1}), kGroove)
        .Collar({kChalk, kSuede}, 8)
        .Eyestay({kCream, kSuede}, 8)
        .TrimBehind({Cord({{8, 26}, {-2, 36}, {0, 52}, {-1, 64}, {7, 70}}, 7),
                     {Stripes({kOrange, kCocoa}, {0, 5}), kSuede}})
        .Tongue({kOrange, kSuede}, kPink)
        .Laces(kPine, kGold, 6)
        .Trim({Dot({50, 40}, 5), {kGold, kMetal}, {{Cord({{50.5, 39}, {50.5, 35}}), kGroove}}, 4});
}

}  // namespace

std::vector<Sneaker> StreetPairs() {
    return {FirstStep(), Regent(),   Terrazzo(),     Roadworks(), Sherbet(),    Loafer(),  Rover(),
            HotRod(),    Ironclad(), PolePosition(), Thermal(),   Watermelon(), Riptide(), Homestead(),
            Doughnut(),  Harvest(),  PlayerOne(),    Meadow(),    Strike(),     TomCat()};
}

}  // namespace art::sneakers
