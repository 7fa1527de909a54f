/*
 * Expands a score into notes with fixed pitches and absolute times. Each section in turn gets its
 * own writer, which spreads the chords to one per step, repeats each part over its span and
 * resolves each sign against the chord on the step where it starts. The writers share one
 * arrangement, whose step count is the offset of the section being written. Any error ends the
 * whole run, so a half-written arrangement is never returned.
 */
#include "score/arrangement.h"

#include <algorithm>
#include <stdexcept>

#include "score/notation.h"

namespace orvik::sound {
namespace {

enum class Notation { Notes, Grid };

// Writes one section onto the end of an arrangement.
class SectionWriter {
public:
    SectionWriter(const Score& score, const Section& section, Arrangement& arrangement)
        : score_(score),
          section_(section),
          arrangement_(arrangement),
          bar_(score.metre.StepsPerBar()),
          chords_(ReadChords(section.chords, bar_)) {}

    void Write() {
        const Drums& drums = section_.drums;
        const int end = static_cast<int>(chords_.size());
        // With 16 steps to the bar and four bars of chords, `end` is 64 and a fill moves the end
        // of the groove to 48.
        const int fillStart = drums.fill.empty() ? end : end - bar_;
        for (const Part& part : section_.parts) WritePart(part, Notation::Notes, 0, end);
        for (const Part& part : drums.opening) WritePart(part, Notation::Grid, 0, bar_);
        for (const Part& part : drums.groove) WritePart(part, Notation::Grid, 0, fillStart);
        for (const Part& part : drums.fill) WritePart(part, Notation::Grid, fillStart, end);
        // Must come last: WriteSign adds this count to every start, so all the parts of a section
        // need the same value.
        arrangement_.steps += end;
    }

private:
    // Repeats a part from one step of the section up to another.
    void WritePart(const Part& part, Notation notation, int from, int to) {
        const auto player = std::ranges::find(score_.band, part.instrument, &Instrument::name);
        if (player == score_.band.end()) {
            throw std::runtime_error("the band has no '" + part.instrument + "'");
        }
        const Phrase phrase =
            notation == Notation::Grid ? ReadGrid(part.bars, bar_) : ReadNotes(part.bars, bar_);
        // ReadBars refuses an empty phrase, so the divisor is not zero. The test is against the
        // whole section, even for a part that plays in one bar of it.
        if (chords_.size() % static_cast<std::size_t>(phrase.steps) != 0) {
            throw std::runtime_error("the bars of '" + part.instrument + "' do not fit the chords");
        }
        for (int start = from; start < to; start += phrase.steps) {
            for (Sign sign : phrase.signs) {
                sign.start += start;
                // `sign` is a copy, so the next repeat starts from the written values. The octaves
                // add to any shift that a drum stroke brought along.
                sign.shift += part.octaves * kOctave;
                // Cuts a repeat short: a two-bar groove before a fill in bar four loses the second
                // half of its second turn.
                if (sign.start < to) WriteSign(sign, *player);
            }
        }
    }

    void WriteSign(const Sign& sign, const Instrument& player) {
        const auto chord = chords_.begin() + sign.start;
        for (int pitch : Pitches(sign, *chord, ParsePitch(player.floor))) {
            // The pitch comes from the chord at the start, but a held note may run into other
            // chords, so each step it lasts is tested. At four steps to a beat, three clashing
            // steps pass and four throw.
            const auto clashingSteps = std::count_if(chord, chord + sign.length,
                                                     [pitch](const Chord& c) { return c.Clashes(pitch); });
            if (clashingSteps >= score_.metre.stepsPerBeat) {
                throw std::runtime_error(sign.symbol + " of '" + player.name +
                                         "' clashes with the chord in bar " +
                                         std::to_string(sign.start / bar_ + 1));
            }
            arrangement_.notes[player.name].push_back(
                {pitch, arrangement_.steps + sign.start, sign.length, sign.strength});
        }
    }

    const Score& score_;
    const Section& section_;
    Arrangement& arrangement_;
    // Must stay declared before `chords_`, whose initialiser reads it.
    int bar_;                    // Steps to the bar.
    std::vector<Chord> chords_;  // One for each step.
};

}  // namespace

Arrangement Arrange(const Score& score) {
    Arrangement arrangement;
    for (const Section& section : score.sections) {
        try {
            SectionWriter(score, section, arrangement).Write();
        } catch (const std::exception& error) {
            throw std::runtime_error(score.file + ", " + section.name + ": " + error.what());
        }
    }
    return arrangement;
}

}  // namespace orvik::sound
