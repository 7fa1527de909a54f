#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace art {

// One file of the game and how to draw it. Pictures are drawn side by side on several threads, so
// `draw` shares nothing that changes.
struct Picture {
    std::string file;
    std::function<Canvas()> draw;
};

// Everything there is to draw. Each subject adds its own pictures.
using Gallery = std::vector<Picture>;

}  // namespace art
