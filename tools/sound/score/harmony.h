#pragma once

#include <string_view>
#include <vector>

namespace orvik::sound {

constexpr int kOctave = 12;

// The pitch of a name such as "C4" (middle C, 60), "F#5" or "Bb2". Throws on anything else.
int ParsePitch(std::string_view name);

// A chord, in no particular octave. An instrument gives it one by its floor, the lowest pitch
// that it takes a chord's notes from.
class Chord {
public:
    // Reads a symbol such as "Em", "Bbmaj7" or "Asus4". Throws on a kind it does not know.
    explicit Chord(std::string_view symbol);

    // The root (1), third (3), fifth (5) or octave (8), with the root at or just above `floor`.
    int Degree(int degree, int floor) const;

    // The chord's notes counted upward from `floor`, from 1. Each rung moves as little as it can
    // from one chord to the next, which leads the voices smoothly.
    int Rung(int rung, int floor) const;

    // Each of the chord's notes once, in the octave above `floor`.
    std::vector<int> Voicing(int floor) const;

    // Whether a pitch is foreign to the chord and a semitone above one of its notes.
    bool Clashes(int pitch) const;

private:
    bool Contains(int pitch) const;

    int root_ = 0;
    std::vector<int> intervals_;
};

}  // namespace orvik::sound
