#pragma once

#include <map>
#include <string>
#include <vector>

#include "score/score.h"

namespace orvik::sound {

// A note as it is played. Times are in steps, from the start of the piece.
struct Note {
    int pitch = 0;
    int start = 0;
    int length = 1;
    double strength = 1;
};

// A piece written out in full: the notes of each instrument, by its name.
struct Arrangement {
    std::map<std::string, std::vector<Note>> notes;
    int steps = 0;
};

// Writes a score out. Throws, naming the place, on faulty notation and on a note that clashes with
// its chord for a beat or more, which is nearly always a slip of the pen.
Arrangement Arrange(const Score& score);

}  // namespace orvik::sound
