/*
 * Turns a view of a world into a titled row. The view is cropped to the row's size first, then
 * framed, and the number and the name are painted over it. Later fills cover earlier ones, so
 * shadow and outline go down before faces and glints.
 */
#include "scenery/world_row.h"

#include <cmath>
#include <string>

#include "kit/font.h"
#include "kit/passes.h"

namespace art {
namespace {

constexpr int kMiddle = kRowWidth / 2;
constexpr int kNumberTop = 14, kNameTop = 28, kNameScale = 2;

int TextWidth(std::string_view text, int scale) {
    // One column comes off the end, so that the gap after the last letter does not pull centred
    // text to the left.
    return (static_cast<int>(text.size()) * kLetterSize - 1) * scale;
}

Mask Centred(std::string_view text, int top, int scale) {
    return Lettering(text, kMiddle - TextWidth(text, scale) / 2, top, scale);
}

// One pixel larger all round, corners included.
Mask Padded(const Mask& shape) {
    const Mask wide = shape | shape.Moved(-1, 0) | shape.Moved(1, 0);
    return wide | wide.Moved(0, -1) | wide.Moved(0, 1);
}

// "WORLD 1" on a dark ribbon with pointed ends and a rule running out to either side.
void DrawNumber(Canvas& row, int number, const Ramp& letters) {
    const std::string text = "WORLD " + std::to_string(number);
    const int reach = TextWidth(text, 1) / 2 + 10, middle = kNumberTop + 3;
    const Mask rule = Box(kMiddle - reach - 26, middle, 2 * (reach + 26) + 1, 1);
    const Mask ribbon = Mask::Where(kMiddle - reach, middle - 6, 2 * reach + 1, 13, [&](int x, int y) {
        // The sum cuts the ends to points: the middle row extends the full `reach`, and the rows 6
        // above and below stop 6 pixels short on either side.
        return std::abs(x - kMiddle) + std::abs(y - middle) <= reach;
    });
    row.Fill((ribbon | rule).Grown(), kInk);
    row.Fill(rule | ribbon, letters[1]);
    // Only the shrunken ribbon turns dark again, which leaves a coloured border around it.
    row.Fill(ribbon.Shrunk(), kInk);
    row.Fill(Centred(text, kNumberTop, 1), 0xffffff);
}

// Raised capitals: a face that darkens downward, a side below it and a heavy outline.
void DrawName(Canvas& row, std::string_view name, const Ramp& letters) {
    const Mask face = Centred(name, kNameTop, kNameScale);
    const Mask solid = face | face.Moved(0, 1) | face.Moved(0, 2);
    const Mask outline = Padded(solid).Grown();
    Tint(row, outline.Moved(2, 2), kInk, 0.5);
    row.Fill(outline, kInk);
    row.Fill(solid, letters[0]);
    Gradient(row, face, {letters[3], letters[3], letters[2], letters[2], letters[1]}, kNameTop, kNameTop + 14,
             0);
    // The box ends with row kNameTop, so upward edges lower down in the letters get no glint.
    row.Fill(face.Rim(0, -1) & Box(0, 0, kRowWidth, kNameTop + 1), 0xffffff);
}

}  // namespace

Canvas WorldRow(const Canvas& view, int number, std::string_view name, const Ramp& letters) {
    Canvas row = view.Cropped(0, 0, kRowWidth, kRowHeight);
    Tint(row, Box(0, 0, kRowWidth, 1), letters[2], 0.6);
    row.Fill(Box(0, kRowHeight - 2, kRowWidth, 2), kInk);
    DrawNumber(row, number, letters);
    DrawName(row, name, letters);
    return row;
}

}  // namespace art
