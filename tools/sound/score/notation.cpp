/*
 * Parses the strings for chords, notes and drum grids, and later turns a sign into pitches. The
 * three readers share ReadBars, which cuts the text into bars and checks how far each reader moved
 * the phrase's step count. Signs keep their symbol as text, because the pitch may depend on the
 * chord they meet; Pitches settles that once the chord and the floor are known.
 */
#include "score/notation.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace orvik::sound {
namespace {

constexpr double kPlainStrength = 0.72;
constexpr double kGhostStrength = 0.35;
// Each stroke of a grid is stored under this one symbol, whatever its character; strength and
// shift carry the difference.
constexpr const char* kDrumSymbol = "x";

// What a character of a drum grid asks for.
struct Stroke {
    double strength;
    int shift;
};

const std::map<char, Stroke> kStrokes = {
    {'X', {1, 0}}, {'x', {kPlainStrength, 0}}, {'o', {kGhostStrength, 0}}, {'H', {1, 5}}, {'L', {1, -5}},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Drops empty pieces, so doubled spaces and a bar line at either end do no harm.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// Builds a phrase by handing each bar to `readBar`, and sees that each bar comes out full.
Phrase ReadBars(const std::string& bars, int stepsPerBar, auto readBar) {
    Phrase phrase;
    for (const std::string& bar : Split(bars, '|')) {
        const int start = phrase.steps;
        readBar(bar, phrase);
        if (phrase.steps - start != stepsPerBar) {
            throw std::runtime_error("the bar '" + bar + "' has " + std::to_string(phrase.steps - start) +
                                     " steps, not " + std::to_string(stepsPerBar));
        }
    }
    if (phrase.steps == 0) throw std::runtime_error("there are no bars");
    return phrase;
}

// The pitches of a symbol, before any shift.
std::vector<int> Lookup(const std::string& symbol, const Chord& chord, int floor) {
    if (symbol == kDrumSymbol) return {floor};
    if (symbol == "*") return chord.Voicing(floor);
    if (symbol.starts_with('^')) return {chord.Rung(std::stoi(symbol.substr(1)), floor)};
    // An empty symbol, as from the word ":3", is no digit here and goes on to ParsePitch, which
    // throws.
    if (std::isdigit(static_cast<unsigned char>(symbol[0]))) {
        return {chord.Degree(std::stoi(symbol), floor)};
    }
    return {ParsePitch(symbol)};
}

}  // namespace

std::vector<Chord> ReadChords(const std::string& bars, int stepsPerBar) {
    std::vector<Chord> chords;
    ReadBars(bars, stepsPerBar, [&](const std::string& bar, Phrase& phrase) {
        const std::vector<std::string> symbols = Split(bar, ' ');
        for (const std::string& symbol : symbols) {
            // Rounds down: two chords in 16 steps get 8 each, but three get 5 each, and the bar is
            // then refused for having 15.
            const int share = stepsPerBar / static_cast<int>(symbols.size());
            chords.insert(chords.end(), static_cast<std::size_t>(share), Chord(symbol));
            phrase.steps += share;
        }
    });
    return chords;
}

Phrase ReadNotes(const std::string& bars, int stepsPerBar) {
    // Lives outside the lambda so that a length holds until the next one is written, even across a
    // bar line. In "E5:3 B4 r:2 G5:8!" B4 also lasts 3, which makes 3 + 3 + 2 + 8 = 16 steps.
    int length = 1;
    return ReadBars(bars, stepsPerBar, [&length](const std::string& bar, Phrase& phrase) {
        for (std::string word : Split(bar, ' ')) {
            const double strength = word.ends_with('!') ? 1 : kPlainStrength;
            // The mark has to go before the word is used, or "E5!" would keep it in its symbol.
            if (word.ends_with('!')) word.pop_back();
            if (const std::size_t colon = word.find(':'); colon != word.npos) {
                length = std::stoi(word.substr(colon + 1));
                word.erase(colon);
            }
            // A rest leaves no sign, but it takes up time and its length carries over like a
            // note's.
            if (word != "r") phrase.signs.push_back({word, phrase.steps, length, strength});
            phrase.steps += length;
        }
    });
}

Phrase ReadGrid(const std::string& bars, int stepsPerBar) {
    return ReadBars(bars, stepsPerBar, [](const std::string& bar, Phrase& phrase) {
        for (char mark : bar) {
            // Spaces only group the strokes, while a dot takes a step: "X... x.o." is 8 steps,
            // with strokes on 0, 4 and 6.
            if (mark == ' ') continue;
            if (kStrokes.contains(mark)) {
                const auto [strength, shift] = kStrokes.at(mark);
                phrase.signs.push_back({kDrumSymbol, phrase.steps, 1, strength, shift});
            } else if (mark != '.') {
                throw std::runtime_error(std::string("unknown drum stroke '") + mark + "'");
            }
            ++phrase.steps;
        }
    });
}

std::vector<int> Pitches(const Sign& sign, const Chord& chord, int floor) {
    std::vector<int> pitches = Lookup(sign.symbol, chord, floor);
    // Shifting after the lookup keeps the shape of the chord as found from the floor; a shift that
    // is not whole octaves can lead out of the chord.
    for (int& pitch : pitches) pitch += sign.shift;
    return pitches;
}

}  // namespace orvik::sound
