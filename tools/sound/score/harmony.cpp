/*
 * Turns names of pitches and chords into semitone numbers. A chord is kept as a root within the
 * octave and a list of intervals above it, and has no pitch until a caller passes a floor. Degree
 * places the root first and builds on it, while Rung and Voicing walk up from the floor and ask
 * Contains about each pitch.
 */
#include "score/harmony.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace orvik::sound {
namespace {

// Each letter stands at its distance in semitones from C.
constexpr std::string_view kLetters = "C D EF G A B";

// Semitones above the root. The order matters, as Degree takes the second entry for the third and
// the third entry for the fifth; in "sus4" the fourth therefore answers to degree 3.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},
};

// Takes a letter and its sharp or flat off the front of `text`; gives its semitones above C.
int TakeLetter(std::string_view& text) {
    const std::size_t letter = text.empty() ? kLetters.npos : kLetters.find(text.front());
    if (letter == kLetters.npos) {
        throw std::runtime_error("'" + std::string(text) + "' does not start with a note");
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // Can leave the octave: "Cb" gives -1 and "B#" gives 12.
    return static_cast<int>(letter) + accidental;
}

int WithinOctave(int semitones) {
    // The remainder of a negative number is negative in C++, so -1 needs the added octave to
    // become 11.
    return (semitones % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const int semitones = TakeLetter(octave);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave.front()))) {
        throw std::runtime_error("'" + std::string(name) + "' has no octave");
    }
    // "C4" gives (4 + 1) * 12 + 0 = 60, and "Bb2" gives 3 * 12 + 10 = 46.
    return (octave.front() - '0' + 1) * kOctave + semitones;
}

Chord::Chord(std::string_view symbol) {
    std::string_view kind = symbol;
    root_ = TakeLetter(kind);
    if (!kChordKinds.contains(kind)) {
        throw std::runtime_error("unknown chord '" + std::string(symbol) + "'");
    }
    intervals_ = kChordKinds.at(kind);
}

int Chord::Degree(int degree, int floor) const {
    // For a root of A (9) over a floor of 64, 9 - 64 = -55 wraps to 5, so the root lands on 69.
    const int root = floor + WithinOctave(root_ - floor);
    switch (degree) {
        case 1: return root;
        case 3: return root + intervals_[1];
        case 5: return root + intervals_[2];
        case 8: return root + kOctave;
        default: throw std::runtime_error("a chord has no degree " + std::to_string(degree));
    }
}

int Chord::Rung(int rung, int floor) const {
    // Starts one below the floor so that the floor itself can be rung 1. Over "C" from 60 the
    // rungs are 60, 64, 67, 72; a rung of 0 or less gives `floor - 1`.
    int pitch = floor - 1;
    while (rung > 0) {
        if (Contains(++pitch)) --rung;
    }
    return pitch;
}

std::vector<int> Chord::Voicing(int floor) const {
    std::vector<int> pitches;
    for (int pitch = floor; pitch < floor + kOctave; ++pitch) {
        if (Contains(pitch)) pitches.push_back(pitch);
    }
    return pitches;
}

bool Chord::Clashes(int pitch) const {
    // Over "C", F clashes because it lies just above E, while D does not.
    return !Contains(pitch) && Contains(pitch - 1);
}

bool Chord::Contains(int pitch) const {
    return std::ranges::count(intervals_, WithinOctave(pitch - root_)) > 0;
}

}  // namespace orvik::sound
