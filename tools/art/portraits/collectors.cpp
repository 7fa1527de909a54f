// Three snapshots of sneaker collectors, each turned to the left. They are drawn at twice the numbers
// of their pixels.
#include "kit/passes.h"
#include "portraits/face.h"
#include "portraits/pictures.h"

namespace art::portraits {
namespace {

constexpr int kSide = 60;
const Tones kGold = Tones::Of({0x7a4a14, 0xc08a20, 0xf6c840, 0xfff4b0});
const Tones kWhite = Tones::Of({0x6c6890, 0xb0b0cc, 0xecf0f8, 0xffffff});

// Places the features once for the three sitters, so a change to these numbers moves the eyes and
// mouth of them all and has to fit the head that DrawHead shades; callers choose the colours.
Features Face(const Ramp& skin, const Ramp& iris, Color brow, Color lip) {
    return {Tones::Of(skin), iris, brow, lip, 3.2, {{65, 58}, 1.1}, {{39, 58}, 1.1, 0, true, 0.72},
            {{50, 80}, 0.85}};
}

// Draws the neck first so the head overlaps it, then the shared modelling: shadow, cheeks, ear and
// nose. The caller passes the head's outline, but the shadows and the ear sit at fixed places, so
// a new outline has to keep roughly to the same position.
void DrawHead(const Pen& pen, const Tones& skin, Path outline) {
    pen.Solid("50,84! 50,102! 60,110 74,102! 75,76!", skin)
        .Fill("44,70! 80,70! 80,104! 66,98 44,100!", skin.shade);
    const Mask shape = pen.Area(outline);
    const Pen face = pen.Solid(shape, skin);
    face.Fill("72,20! 78,52 76,72 66,88 48,96! 60,110! 100,100! 100,20! | 20,20! 90,20! 90,44! 56,39 20,44!",
              skin.shade);
    face.Fill("58,69 66,67 72,69 64,73 | 32,68 38,68 35,73", skin.shine);
    pen.Solid(pen.Oval({87, 63}, 5.5, 8), skin).Line("86,66 87,60 90,60", skin.deep);
    pen.Line("46,64 43,70 46,73 51,73", skin.deep);
    pen.Line("48,62 47,69", skin.shine);
}

// A grinning skater under a knitted hat.
void DrawFennrick(const Pen& pen) {
    const Features face =
        Face({0x9c5a50, 0xd89478, 0xf4c4a0, 0xffe6c8}, {0x14244c, 0x2c64b8, 0x78c0f4}, 0x8a5a24, 0xe8a08c);
    const Tones wool = Tones::Of({0x123c40, 0x1c6c60, 0x2ca078, 0x78dc98});
    const Tones hoodie = Tones::Of({0x1c2458, 0x2c4494, 0x4070d0, 0x80b0f4});
    const Tones hair = Tones::Of({0x7a4c1c, 0xc08c30, 0xecc458, 0xfff0a0});
    // Works from back to front: hoodie, back hair, head, then the collar over the neck. The
    // features go on before the fringe and the hat so that both can lie over them.
    pen.Solid("12,124! 20,106 44,96! 84,94! 106,104 114,124!", hoodie)
        .Fill("88,96! 120,100! 120,124! 94,124!", hoodie.shade);
    pen.Solid("84,50! 98,50! 100,76 104,86! 94,84! 92,90! 76,86!", hair)
        .Stroke("90,70 88,86 | 96,56 96,80", 4, hair.shade);
    DrawHead(pen, face.skin, "32,30! 29,52 29,68 35,84 46,95 60,94 76,84 86,64 86,30!");
    pen.Solid("42,94! 50,103 60,107 74,99 86,86! 95,96 82,111 58,118 38,108 35,99", hoodie)
        .Stroke("64,109 78,102 87,92", 3, hoodie.shine);
    pen.Line("50,112 49,122 | 66,114 67,122", kWhite.base);
    DrawFeatures(pen, face, {eyes::kOpen, eyes::kOpen, brows::kLevel, brows::kLevel, mouths::kGrin, {-1, 0}});
    pen.Solid("26,36! 21,50! 28,47! 28,53! 36,43! 46,45! 52,38! 74,40! 80,56! 84,48! 90,52! 90,34!", hair);
    const Pen crown = pen.Solid("28,32! 33,14 54,4 80,6 96,18 96,38!", wool);
    crown.Fill("72,0! 104,10! 104,44! 80,40! 82,20", wool.shade);
    crown.Stroke("36,24 42,13 54,8", 4, wool.shine);
    crown.Line("54,24 58,12 | 68,24 70,12", wool.shade);
    const Pen band = pen.Solid("24,28! 54,22 96,32! 96,46! 54,35 24,40!", wool);
    band.Line("31,28 31,38 | 39,26 39,36 | 63,25 63,35 | 71,27 71,37 | 79,29 79,39 | 87,31 87,42", wool.deep);
    pen.Solid("46,26! 56,26! 56,32! 46,32!", kGold);
}

// An old hand, with a grey beard, dark glasses and a gold chain.
void DrawGorvatch(const Pen& pen) {
    const Features face = Face({0x40221e, 0x663a2a, 0x8c5636, 0xbc8454}, {kInk}, 0xc8c4d4, 0xa8604c);
    const Tones coat = Tones::Of({0x1c1428, 0x302444, 0x4c3c68, 0x7c68a0});
    const Tones beard = Tones::Of({0x585470, 0x9490a8, 0xc8c4d4, 0xf4f4fc});
    const Tones glass = Tones::Of({0x140c1c, 0x281848, 0x5c2c7c, 0xe06bb0});
    pen.Solid("0,124! 8,102 40,90! 84,86! 114,100 122,124!", coat)
        .Stroke("6,112 14,101 32,95", 4, coat.shine);
    pen.Solid("40,92! 84,86! 80,124! 42,124!", kWhite).Fill("70,90! 86,84! 82,124! 72,124!", kWhite.shade);
    // Made as a mask so that the fill and the weave share one shape. Drawn before the head and the
    // beard, the chain passes behind them.
    const Mask chain = pen.Brush("36,96 44,111 60,116 78,108 86,90", {5, 5, 5});
    pen.Solid(chain, kGold).Weave(chain, kGold.shade);
    DrawHead(pen, face.skin, "30,40 27,56 27,72 36,90 56,96 78,86 87,64 87,40 60,30");
    // The dome's path runs down to 50, but the pen is confined to the area above 46, so the
    // closing edge does not cut across the forehead.
    const Pen crown = pen.Within(pen.Area("0,0! 120,0! 120,46! 0,46!"))
                          .Solid("28,50! 31,28 44,14 64,11 81,20 88,38 87,50!", face.skin);
    crown.Fill("66,8! 76,26 77,48! 96,48! 96,8!", face.skin.shade);
    crown.Stroke("36,31 42,22 54,17", 6, face.skin.shine);
    crown.Line("40,35 50,33 62,35", face.skin.shade);
    // The beard goes on before the features, so the mouth is drawn on top of it.
    const Pen whiskers = pen.Solid(
        "27,68! 34,77! 46,74 58,75 68,76 78,68 80,58! 83,58! 83,80 72,98 52,108 36,102 27,86", beard);
    whiskers.Fill("76,56! 90,56! 90,110! 46,110! 60,98! 60,92! 70,86", beard.shade);
    whiskers.Line("33,86 36,95 | 43,94 45,102 | 53,94 53,101 | 76,80 71,90", beard.deep);
    whiskers.Stroke("35,80 43,77 52,78", 3, beard.shine);
    DrawFeatures(pen, face,
                 {eyes::kLaughing,
                  eyes::kLaughing,
                  brows::kRaised,
                  brows::kLevel,
                  {"-10,3 -3,5 7,4 16,0", "16,0 9,8 0,9.5 -10,3", "-12,-2! 18,-2! 18,12! -12,12!"}});
    // The gold frame goes on after the features, and the solid lenses after that. The lenses span
    // 53 to 77 and 26 to 45, which covers the eyes that Face puts at 65 and 39.
    pen.Fill(pen.Brush("26,52 78,52 86,55", {2, 2, 2}), kGold.base);
    for (const Path outline : {"53,52! 77,52! 75,63 65,66 55,63", "26,52! 45,52! 43,63 35,66 27,62"})
        pen.Solid(outline, {.line = kGold.shade, .base = glass.deep}).Stroke("20,64 80,64", 6, glass.base);
    pen.Line("58,60 64,54 | 30,60 35,54", kWhite.shine);
}

// A winking girl with two puffs of violet hair and a hoop in her ear.
void DrawHollimar(const Pen& pen) {
    const Features face =
        Face({0x74402e, 0xb07048, 0xd89c64, 0xf4c88c}, {0x2a1218, 0x6c3420, 0xc07830}, 0x341850, 0xd85468);
    const Tones hair = Tones::Of({0x341850, 0x5c2c88, 0x8c4cc0, 0xd08cf0});
    const Tones jacket = Tones::Of({0x801c48, 0xc43070, 0xf45c94, 0xffa8c0});
    // A puff is a disc of radius 14 with eight bumps of 5.5 set 12 from its centre, 45 degrees
    // apart, so it reaches 17.5 units out in places. The lobes are joined into one mask before
    // Solid, so they are drawn as one shape.
    for (const Point puff : Points{{28, 22}, {94, 24}}) {
        Mask cloud = pen.Oval(puff, 14, 14);
        for (int turn = 0; turn < 360; turn += 45)
            cloud = cloud | pen.Oval(puff + Point{12, 0}.Rotated(turn), 5.5, 5.5);
        const Pen inside = pen.Solid(cloud, hair);
        inside.Fill(pen.Edge(cloud, {7, 8}), hair.shade);
        // Placed moves the pen's origin to the puff, so the same curls serve both.
        inside.Placed({puff}).Line("-11,-2 -10,-7 -6,-8 | -3,-10 1,-12 5,-10 | -5,2 -2,-2 2,-1", hair.shine);
    }
    pen.Solid("16,124! 24,108 48,100! 78,98! 102,106 110,124!", jacket)
        .Fill("88,100! 116,104! 116,124! 92,124!", jacket.shade);
    pen.Solid("48,100! 78,98! 72,124! 50,124!", kWhite);
    DrawHead(pen, face.skin, "32,30! 29,52 29,68 36,83 48,94 60,92 76,82 86,64 86,30!");
    for (const Path lapel : {"48,96! 52,122! 38,108!", "77,93! 88,106! 70,122!"}) pen.Solid(lapel, jacket);
    DrawFeatures(pen, face,
                 {eyes::kOpen, eyes::kLaughing, brows::kLevel, brows::kLevel, mouths::kTalking, {-1, 0}});
    pen.Stroke("74,56 79,53", 2.4, kInk);
    const Pen cap =
        pen.Solid("27,54! 26,36 38,19 60,14 82,22 91,40 88,56! 81,58! 76,43 62,37 48,29! 36,38", hair);
    cap.Fill("72,14! 96,24! 96,60! 78,60! 78,36", hair.shade);
    cap.Stroke("31,36 37,27 44,23 | 54,22 64,25 73,32", 3.6, hair.shine);
    cap.Line("48,29 52,16", hair.deep);
    // Starts and ends at (87, 71), the bottom of the ear that DrawHead puts at (87, 63) with a
    // half height of 8, so the hoop hangs from the lobe. Move one and the other has to follow.
    pen.Fill(pen.Brush("87,71 80,76 80,86 88,90 95,85 94,75 87,71", {2, 2, 2}), kGold.base);
}

// Takes a function that draws a sitter, and frames the result as a rounded photo. The sitter has a
// canvas to itself so that the contour and the shadow can be taken from the figure without the
// backdrop.
Canvas Snapshot(void (*draw)(const Pen&), const Ramp& backdrop) {
    Canvas person(kSide, kSide);
    // Halves the figure's coordinates, so a drawing 120 units wide fills the 60 pixels.
    draw(Pen(person).Placed({{}, 0.5}));
    InkContour(person);
    Canvas photo(kSide, kSide);
    Gradient(photo, photo.Whole(), backdrop, 0, kSide, 0.6);
    // The figure's own silhouette, moved right and down, takes the backdrop 22 percent of the way
    // to ink before the figure goes on top.
    Tint(photo, person.Silhouette().Moved(3, 2), kInk, 0.22);
    photo.Draw(person, 0, 0);
    const Mask card = RoundBox(0, 0, kSide, kSide, 6);
    photo.Fill(card - card.Shrunk(2), kWhite.base);
    photo.Fill(card - card.Shrunk(), kInk);
    // Comes last, so that the corners outside the card end up clear whatever was drawn there.
    photo.Erase(photo.Whole() - card);
    return photo;
}

}  // namespace

void AddCollectors(Gallery& gallery) {
    // Wraps Snapshot because a gallery entry is called without arguments; the sitter and the
    // backdrop, first tone at the top, are fixed here.
    gallery.push_back({"Instagram/instagram1.png", [] {
                           return Snapshot(DrawFennrick, {0xe8604a, 0xf4904c, 0xf7c873});
                       }});
    gallery.push_back({"Instagram/instagram2.png", [] {
                           return Snapshot(DrawGorvatch, {0x2c88b8, 0x40b8cc, 0x8ce8dc});
                       }});
    gallery.push_back({"Instagram/instagram3.png", [] {
                           return Snapshot(DrawHollimar, {0xfff0a0, 0xf8d458, 0xf0a840});
                       }});
}

}  // namespace art::portraits
