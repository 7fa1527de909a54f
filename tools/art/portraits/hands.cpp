/*
 * Paints a hand in one of several gestures from path strings. Shape turns the gesture into a palm,
 * its shading and a list of digits, and DrawHand paints these in layers: the palm and straight
 * digits as one outlined shape, then the straight digits' own colours, the shading of the whole,
 * and last the folded digits on top. Flesh gives a digit the same mask in each of these steps.
 * Coordinates are in the pen's units, with the wrist near y = 3 and the fingers reaching up to
 * negative y.
 */
#include "portraits/hands.h"

namespace art::portraits {
namespace {

// A finger or thumb along its bones. One that is folded lies over the palm with an outline of its own.
struct Digit {
    Path bones;
    double width;
    bool folded = false;
    Path nail;
};

// The digits are painted in list order, so a later one covers an earlier one of its kind where
// they overlap.
struct Hand {
    Path palm, shadow, light, creases;
    std::vector<Digit> digits;
};

constexpr Path kClosedPalm = "-8,3! -9,-4 -13,-12 -13.5,-25! 0,-29 12,-28! 14,-17 12,-8 8,-2 8,3!";
constexpr Path kClosedShadow =
    "-15,-26! 14,-28! 12,-13 4,-12 1,-6! -3,-11 -15,-12! | -9,0! 0,-2 9,-4! 9,4! -9,4!";
constexpr Digit kFoldedLittle{"-11.5,-23 -10.5,-20 -8.5,-16.5", 6.4, true};
constexpr Digit kFoldedRing{"-6,-27 -5,-22 -3,-17", 7.2, true};
constexpr Digit kFoldedMiddle{"1.5,-29.5 2,-24 2.5,-19", 7.6, true};
// Listed last in both gestures that use it, so the thumb lies across the folded fingers.
constexpr Digit kFoldedThumb{"12.5,-13 13,-18.5! 8,-20 3,-18.5", 7.4, true, "1,-20 4,-21 4.5,-17.5 1.5,-17"};

Hand Shape(Gesture gesture) {
    switch (gesture) {
        case Gesture::kOpen:
            return {"-8,3! -8.5,-3 -12,-11 -13,-24! -5,-29 3,-30 10,-27! 11,-19! 15,-15! 13,-7 8,-2 8,3!",
                    "-6,-20 1,-22 7,-20 3,-16 0,-11! -2,-16",
                    "5,-13 9,-16 12,-12 8,-6 4,-7 | -10,-18 -7,-16 -5,-8 -8,-8",
                    "8,-20 3,-15 1,-7 | -10,-21 -4,-22 2,-25 | -4,-2 0,-1 4,-2",
                    {{"-10,-21 -15.5,-29 -18.5,-36", 6.4},
                     {"-4.5,-26 -7.8,-36 -9,-45", 7},
                     {"1.5,-27 2,-38 2.5,-48", 7.2},
                     {"7.5,-25 11.5,-34 14,-43", 7.2},
                     {"8,-9 16,-15 20,-21 24,-24", 8.6}}};
        case Gesture::kFist:
            return {kClosedPalm,
                    kClosedShadow,
                    "",
                    "1,-11 0,-5",
                    {kFoldedLittle,
                     kFoldedRing,
                     kFoldedMiddle,
                     {"9.5,-28.5 9.5,-25 8.5,-21", 7.6, true},
                     kFoldedThumb}};
        case Gesture::kPointing:
            return {kClosedPalm,
                    kClosedShadow,
                    "",
                    "1,-11 0,-5 | 8,-38 11,-38.3 | 8.5,-45 11,-45.3",
                    {{"8.5,-26 10,-38 10,-50", 8}, kFoldedLittle, kFoldedRing, kFoldedMiddle, kFoldedThumb}};
        case Gesture::kThumbUp:
            return {"-8,3! -9,-4 -13,-12 -12,-24 -6,-33! 4,-33! 10,-30! 10,-6! 8,-2 8,3!",
                    "-2,-32! 12,-32! 12,4! -9,4! -9,0! -3,-5 -6,-14 -3,-22",
                    "-11,-20 -7,-28 -5,-24 -9,-14",
                    "-5,-39 -1,-39",
                    {{"-5,-26 -2.5,-36 -3,-43 -5,-47", 10},
                     {"2,-7.5 7,-7.5 11.5,-8.5", 6, true},
                     {"0.5,-14 7,-14 14,-15", 6.6, true},
                     {"-0.5,-21 7,-21 15,-22", 7, true},
                     {"2,-28 8,-29 14,-28.5", 7, true}}};
        case Gesture::kTouching:
            return {"-8,3! -8.5,-4 -12,-13 -12,-24! -4,-29 4,-30 11,-26! 12,-14 8,-3 8,3!",
                    "7,-26! 14,-26! 14,4! -9,4! -9,1! 3,-3 8,-13",
                    "-9,-20 -3,-24 3,-24 0,-18 -7,-14",
                    "-7,-23 -6,-19 | -1,-25 -1,-20",
                    {{"-9,-22 -10,-28 -7,-31", 6},
                     {"-4,-26 -3.5,-32 0,-34", 6.4},
                     {"1.5,-27 3.5,-38 7.5,-47", 7.2, false, "6,-49 9,-50 9,-46 6,-45"},
                     {"8,-24 11,-34 15,-42", 7.2, false, "13.5,-44 16.5,-45 16,-41 13,-40"}}};
        case Gesture::kPondering:
            return {"-8,3! -9,-4 -12,-12 -13,-26! -4,-31 6,-29! 13,-20 12,-10 8,-2 8,3!",
                    "4,-30! 16,-30! 16,4! -9,4! -9,0! 2,-4 6,-14",
                    "",
                    "6,-22 4,-15",
                    {{"8,-14 14,-24 18,-33", 7.4},
                     {"-1,-8 -8,-11 -13,-11", 5.6, true},
                     {"0,-15 -9,-18 -15,-17", 6.2, true},
                     {"1,-22 -9,-25 -16,-23", 6.6, true},
                     {"3,-28 -7,-33! -14,-33 -18,-30", 6.6, true}}};
    }
    // Reached only by a value that matches no case above. Without a default label, compilers can
    // warn when a new gesture has no case.
    return {};
}

// The digit narrows along its bones: a width of 8 gives 8.4, 8 and 7.04.
Mask Flesh(const Pen& pen, const Digit& digit) {
    return pen.Brush(digit.bones, {digit.width * 1.05, digit.width, digit.width * 0.88});
}

// Paints only the edges and the nail, so the flesh must be filled beforehand. Shade follows light
// and wins where the two edges meet.
void ShadeDigit(const Pen& pen, const Digit& digit, const Tones& skin) {
    const Mask flesh = Flesh(pen, digit);
    pen.Fill(pen.Edge(flesh.Shrunk(), {-1, -1}), skin.light);
    pen.Fill(pen.Edge(flesh, {1.5, 1}), skin.shade);
    pen.Fill(digit.nail, skin.shine);
}

}  // namespace

void DrawHand(const Pen& pen, Gesture gesture, const Tones& skin) {
    const Hand hand = Shape(gesture);
    const Mask palm = pen.Area(hand.palm);
    Mask whole = palm;
    for (const Digit& digit : hand.digits)
        if (!digit.folded) whole = whole | Flesh(pen, digit);

    const Pen inside = pen.Solid(whole, skin);
    // Straight digits are coloured only outside the palm, so their roots merge into it without a
    // line across.
    const Pen fingers = pen.Within(whole - palm);
    for (const Digit& digit : hand.digits) {
        if (digit.folded) continue;
        // The grown mask in the deep tone leaves a dark border that parts this digit from a
        // neighbour painted before it.
        fingers.Fill(Flesh(pen, digit).Grown(), skin.deep);
        fingers.Fill(Flesh(pen, digit), skin.base);
        ShadeDigit(fingers, digit, skin);
    }
    inside.Fill(hand.shadow, Mix(skin.base, skin.shade, 0.6));
    inside.Fill(hand.light, skin.light);
    inside.Fill(pen.Edge(whole, {1.5, 1}), skin.shade);
    inside.Line(hand.creases, skin.shade);
    for (const Digit& digit : hand.digits) {
        if (!digit.folded) continue;
        const Mask flesh = Flesh(pen, digit);
        // A folded digit can stick out past the hand, as the fingers of kThumbUp do. Out there its
        // border gets the outline colour, while over the hand the next line gives it the deep
        // tone.
        pen.Fill(flesh.Grown() - whole, skin.line);
        inside.Fill(flesh.Grown(), skin.deep);
        // Uses the plain pen, since the one for the hand would cut the digit off at the hand's
        // edge.
        pen.Fill(flesh, skin.base);
        ShadeDigit(pen.Within(flesh), digit, skin);
    }
}

}  // namespace art::portraits
