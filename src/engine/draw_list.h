#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace orvik {

// One rectangle on the stage and what fills it: all that a renderer has to know of the display list.
struct Quad {
    enum class Fill { Color, Picture, Glyph };

    Fill fill = Fill::Color;
    Transform place;  // of its centre; a negative scale mirrors
    Size size;
    Color color;  // multiplies a picture or a glyph
    double alpha = 1;
    std::string_view file;  // the picture or the font; valid until the next step
    int frame = 0;          // from 0: the frame of a sheet, or the character of a glyph
    int frames = 1;
};

// Back to front.
using DrawList = std::vector<Quad>;

}  // namespace orvik
