#pragma once

#include <string>
#include <vector>

#include "engine/display_object.h"

namespace orvik {

// The game's one font: an 8 x 8 fixed-width face, as a picture of 16 by 6 characters from the space on.
inline constexpr std::string_view Emulogic = "font.png";

enum class Align { Left, Centre };

struct TextDef {
    double size = 12;  // a character is exactly this wide
    Vec2 at;
    Color color = kWhite;
    double alpha = 1;
    double wrap_width = 0;  // if given, the block is this wide and longer rows break between words
    Align align = Align::Left;
    Size stretch;  // a side that is given replaces that of the tap area; the glyphs stay centred in it
    Vec2 anchor = kAnchorCentre;
};

// A block of text. Each "\n" starts a row, so a text that ends in one ends in an empty row.
class Text : public DisplayObject {
public:
    static constexpr double kRowPitch = 1.25;  // times the font size

    Text(std::string_view text, const TextDef& def);

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    double FontSize() const { return def_.size; }
    const std::vector<std::string>& Rows() const { return rows_; }

private:
    void LayOut();
    void AddQuads(DrawList& list, Quad whole) const override;

    TextDef def_;
    std::string text_;
    std::vector<std::string> rows_;
    Size block_;
};

// A number rounded down, in plain digits however large it is.
std::string WholeNumber(double value);

}  // namespace orvik
