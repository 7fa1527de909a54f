// World 5, inside the machine. F sharp Phrygian over fast broken beats. A stuttering riff is pushed
// up a semitone and falls back; the second section spreads long notes over sevenths.
#include "music/drum_kit.h"
#include "music/pieces.h"

namespace orvik::sound {
namespace {

// The pitch drops five semitones in the first 4 ms, too fast to hear as a slide, so it acts as a
// click on each note.
constexpr Patch kRiff = {.ratio = 2,
                         .index = {2.3, 1, 50ms},
                         .bend = {5, 0, 4ms},
                         .filter = {Pass::Low, {7000, 7000}},
                         .envelope = {2ms, 120ms, 0.5, 25ms}};
constexpr Patch kBeam = {.wave = Wave::Saw,
                         .detune = 14,
                         .bend = {-2, 0, 35ms},
                         .vibrato = {0.15, 6.5},
                         .filter = {Pass::Low, {1800, 4500, 300ms}, 1.2},
                         .envelope = {15ms, 600ms, 0.8, 120ms}};
constexpr Patch kBits = {.wave = Wave::Pulse,
                         .duty = {0.125, 0.125},
                         .filter = {Pass::Low, {6000, 6000}},
                         .envelope = {1ms, 35ms, 0.1, 15ms}};
constexpr Patch kStab = {.wave = Wave::Saw,
                         .detune = 16,
                         .filter = {Pass::Low, {5000, 800, 70ms}, 2},
                         .envelope = {2ms, 110ms, 0.2, 50ms}};
constexpr Patch kHum = {.wave = Wave::Pulse,
                        .duty = {0.15, 0.5, 700ms},
                        .detune = 9,
                        .filter = {Pass::Low, {1500, 1500}},
                        .envelope = {90ms, 1s, 0.9, 160ms}};
// The filter falls from 2600 to 260 Hz in 50 ms, inside one step of about 86 ms, so even the
// shortest bass notes get the whole sweep.
constexpr Patch kSquelch = {.wave = Wave::Saw,
                            .filter = {Pass::Low, {2600, 260, 50ms}, 4.5},
                            .envelope = {2ms, 200ms, 0.6, 15ms},
                            .drive = 1.6};

std::vector<Instrument> Band() {
    return {
        {.name = "riff", .mix = {0, 0, 0.3}, .gate = 0.8, .patches = {kRiff}},
        {.name = "beam", .mix = {-2, 0, 0.35}, .gate = 0.95, .patches = {kBeam}},
        {.name = "bits", .mix = {-12, 0.55, 0.4}, .floor = "C#5", .patches = {kBits}},
        {.name = "stab", .mix = {-7, -0.45, 0.35}, .floor = "A3", .gate = 0.7, .patches = {kStab}},
        {.name = "hum", .mix = {-8, -0.35, 0.2}, .floor = "G3", .gate = 0.97, .patches = {kHum}},
        {.name = "bass", .mix = {-1}, .floor = "B1", .gate = 0.8, .patches = {kSquelch}},
        Kick(0),
        Snare(-3),
        Clap(-10),
        Tom(-4),
        Hat(-16),
        OpenHat(-17),
        Crash(-13),
    };
}

}  // namespace

Score MachineMusic() {
    const std::string chords = "F#m | F#m | G | F#m | F#m | F#m | G | Em";
    // Three bars, to which the riff adds a different fourth each time. The third repeats the
    // first's rhythm one step up the scale: F#5 C#6 A5 becomes G5 D6 B5 over the chord of G.
    const std::string motif =
        "F#5:1! r F#5 C#6:2! r:1 A5:2 r:1 G5 F#5:2 r E5 | F#5:2! r:1 C#5:2 r:1 E5:2 F#5:4! r |"
        "G5:1! r G5 D6:2! r:1 B5:2 r:1 A5 G5:2 r F#5 |";
    const Part riff = {"riff", motif + "A5:2! r:1 G5:2 r:1 E5:2 F#5:4! r |" + motif +
                                   "B5:2! r:1 G5:2 r:1 E5:2 B5:1! A5 G5 E5 G5:2 E5"};
    // Takes the riff's own bars, so an edit above changes both.
    const Part lowRiff = {"riff", riff.bars, -1};
    const std::string wideChords = "Dmaj7 | Dmaj7 | Bm7 | Bm7 | Em7 | Em7 | G | G";
    // Each chord lasts two bars, and the tune saves the seventh for the second: C#6 over Dmaj7, A5
    // over Bm7, D6 over Em7.
    const Part beam = {"beam",
                       "A5:12 F#5:4 | C#6:12! A5:4 | B5:12 F#5:4 | D6:8! C#6:4 A5 |"
                       "B5:12 G5:4 | E6:12! D6:4 | B5:8 D6! | A5:4 B5 G5:8"};
    const Part lowBeam = {"beam", beam.bars, -1};

    // Rests on steps 3, 6, 9, 12 and 15 make groups of three that drift against the beats of four;
    // the single note on step 16 squares the bar.
    const Part bits = {"bits", "^1:1! ^4 r ^2 ^5! r ^3 ^1 r ^4! ^2 r ^6! ^3 r ^2"};
    // Neither bar has a chord on its first step, which is left to the bass and the kick.
    const Part stabs = {"stab", "r:2 *! r:1 *:2 r:3 *:2! r:4 | r:4 *:2! r:5 *:2 r:1 *:2!"};
    const Part hum = {"hum", "*:16"};
    const Part bass = {"bass",
                       "1:2! r:1 1 8! r 1:2 r:1 1 5! 1 r 8! 1:2 | 1:2! r:1 1 r 8! 1:2 3:1! r 1 8! r 5 3 1"};
    const Part slowBass = {"bass", "1:6! 1:4 8:2! 1:4"};

    const Part crash = {"crash", "X... .... .... ...."};
    const Part kick = {"kick", "X... ..x. ..X. .... | X..x .... ..X. .x.."};
    // The second bar moves the last strong stroke from step 13 to 15, and the clap does the same,
    // so the beat seems to stumble.
    const Part snare = {"snare", ".... X..o .o.. X... | .... X... o..o ..X."};
    const Part hats = {"hat", "X.xo X.x. Xox. X.xo"};
    const Part open = {"open", ".... .... .... ..x. | .... ..x. .... ...."};
    const Part clap = {"clap", ".... X... .... X... | .... X... .... ..X."};
    // The kick is silent through the third beat, which the snare fills.
    const std::vector<Part> stutter = {
        {"kick", "X..X ..X. .... X..."}, {"snare", ".xo. xo.. HHxx .LLL"}, hats};
    // The snare runs without a gap for twelve steps, strikes on 13 and leaves the last three to
    // the toms.
    const std::vector<Part> overflow = {
        {"kick", "X... X... X.X. X..."}, {"snare", "LoLo xoxo xxxx H..."}, {"tom", ".... .... .... .HXL"}};
    const Drums broken = {{crash}, {kick, snare, hats, open}, stutter};
    const Drums flatOut = {{crash}, {kick, snare, hats, open, clap}, overflow};
    // A single clap on step 9, with no snare until the fill, makes this feel half as fast.
    const Drums idling = {
        {crash}, {{"kick", "X... .... ..x. ...."}, {"clap", ".... .... X... ...."}, hats}, overflow};

    // The copies marked -1 come before the riff and the beam as written, and only the overload
    // sets both riffs together. The echo of three steps, about 259 ms, matches the groups of three
    // in the bits.
    return {
        .file = "binary.mp3",
        .metre = {.beatsPerMinute = 174},
        .echoSteps = 3,
        .echoFeedback = 0.4,
        .band = Band(),
        .sections =
            {
                {"boot", "F#m | G", {bits, stabs, bass}, broken},
                {"riff", chords, {lowRiff, bits, bass}, broken},
                {"riff, high", chords, {riff, stabs, bass}, flatOut},
                {"idle", wideChords, {lowBeam, bits, hum, slowBass}, idling},
                {"uplink", wideChords, {beam, bits, hum, bass}, broken},
                {"overload", chords, {riff, lowRiff, bits, stabs, bass}, flatOut},
            },
    };
}

}  // namespace orvik::sound
