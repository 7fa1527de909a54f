#pragma once

#include <string>
#include <vector>

#include "synth/voice.h"

// What a piece of music is made of. README.md explains the notation of the strings.
namespace orvik::sound {

// How a piece counts time. A step is its shortest note.
struct Metre {
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double swing = 0;  // The share of a step by which every second step is late.

    int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }

    // When a step falls, counted from the start of the piece.
    Seconds TimeOf(int step) const {
        return 1min * (step + swing * (step % 2)) / (beatsPerMinute * stepsPerBeat);
    }
};

// An instrument's place in the mix.
struct Mix {
    double level = 0;  // Decibels, of its loudest moment. The lead is at 0.
    double pan = 0;    // From -1, left, to 1, right.
    double echo = 0;   // The share of it that goes to the echo.
};

// One player of the band.
struct Instrument {
    std::string name = {};
    Mix mix = {};
    std::string floor = "C4";         // The lowest note it takes from a chord; the tuning of a drum.
    double gate = 0.9;                // The share of its written length for which a note is held.
    Seconds ring = 0s;                // If set, every note is held this long instead.
    std::vector<Patch> patches = {};  // They sound together.
};

// What one instrument plays. A part shorter than its section repeats.
struct Part {
    std::string instrument = {};
    std::string bars = {};
    int octaves = 0;  // Moves the whole part up or down.
};

// The drums of a section, written as grids.
struct Drums {
    std::vector<Part> opening = {};  // Added to the first bar.
    std::vector<Part> groove = {};
    std::vector<Part> fill = {};  // Takes the place of the groove in the last bar.
};

// A stretch of a piece, with as many bars as its chords have.
struct Section {
    std::string name = {};
    std::string chords = {};
    std::vector<Part> parts = {};
    Drums drums = {};
};

// A piece. Its last section leads back into its first.
struct Score {
    std::string file = {};
    Metre metre = {};
    int echoSteps = 3;  // The echo's delay; an even number where the piece swings.
    double echoFeedback = 0.4;
    std::vector<Instrument> band = {};
    std::vector<Section> sections = {};
};

}  // namespace orvik::sound
