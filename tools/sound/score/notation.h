#pragma once

#include <string>
#include <vector>

#include "score/harmony.h"

// Reads the strings of a score. Every reader throws on a bar of the wrong length or on a sign that
// it does not know.
namespace orvik::sound {

// A sign of a part as it is written, before a chord gives it a pitch. Times are in steps.
struct Sign {
    std::string symbol;
    int start = 0;
    int length = 1;
    double strength = 1;
    int shift = 0;  // Semitones.
};

// The signs of a part, and the steps after which it starts again.
struct Phrase {
    std::vector<Sign> signs;
    int steps = 0;
};

// The chord on each step of "Em | C D". The chords of a bar share it equally.
std::vector<Chord> ReadChords(const std::string& bars, int stepsPerBar);

// Reads a line of notes such as "E5:3 B4 r:2 G5:8!".
Phrase ReadNotes(const std::string& bars, int stepsPerBar);

// Reads a drum grid such as "X... x.o.", one character to a step.
Phrase ReadGrid(const std::string& bars, int stepsPerBar);

// The pitches that a sign stands for, over `chord`, on an instrument with this floor.
std::vector<int> Pitches(const Sign& sign, const Chord& chord, int floor);

}  // namespace orvik::sound
