// World 1, deep space. E minor, a steady four with sixteenth-note arpeggios. The motif dips a
// fourth and climbs back in a 3 + 3 + 2 rhythm; the second section floats over half-time drums.
#include "music/drum_kit.h"
#include "music/pieces.h"

namespace orvik::sound {
namespace {

constexpr Patch kLead = {.wave = Wave::Pulse,
                         .duty = {0.22, 0.42, 250ms},
                         .detune = 8,
                         .vibrato = {0.2},
                         .filter = {Pass::Low, {6500, 3400, 200ms}},
                         .envelope = {5ms, 200ms, 0.7, 70ms}};
constexpr Patch kGlass = {.ratio = 3,
                          .index = {1.8, 0.6, 250ms},
                          .detune = 5,
                          .vibrato = {0.12},
                          .envelope = {3ms, 500ms, 0.45, 250ms}};
// A step lasts 60 / 140 / 4 s, about 107 ms, so the filter has closed from 6000 to 900 Hz about
// halfway through a one-step note.
constexpr Patch kArpeggio = {
    .wave = Wave::Saw, .filter = {Pass::Low, {6000, 900, 55ms}, 1.8}, .envelope = {2ms, 110ms, 0.2, 40ms}};
// The 140 ms attack is longer than a step, so this needs held chords; the pad parts give it at
// least eight steps.
constexpr Patch kPad = {.wave = Wave::Saw,
                        .detune = 12,
                        .filter = {Pass::Low, {700, 1800, 600ms}},
                        .envelope = {140ms, 1s, 0.85, 220ms}};
constexpr Patch kBass = {.index = {3.4, 1.3, 70ms}, .envelope = {2ms, 140ms, 0.55, 20ms}};

// Parts name their instrument by these strings, so a name changed here must change in SpaceMusic
// too.
std::vector<Instrument> Band() {
    return {
        {.name = "lead", .mix = {0, 0, 0.3}, .patches = {kLead}},
        {.name = "glass", .mix = {-1, -0.15, 0.45}, .patches = {kGlass}},
        {.name = "second", .mix = {-8, -0.4, 0.2}, .gate = 0.97, .patches = {kLead}},
        {.name = "arp", .mix = {-4.5, 0.4, 0.35}, .floor = "B3", .gate = 0.8, .patches = {kArpeggio}},
        {.name = "pad", .mix = {-9, -0.45, 0.2}, .floor = "F#3", .gate = 0.95, .patches = {kPad}},
        {.name = "bass", .mix = {-1}, .floor = "A1", .gate = 0.8, .patches = {kBass}},
        Kick(-2),
        Snare(-6),
        Tom(-3),
        Hat(-19),
        OpenHat(-18),
        Crash(-13),
    };
}

}  // namespace

Score SpaceMusic() {
    // Six bars that a two-bar ending completes. The last bar line keeps G apart from whatever
    // chord is joined on.
    const std::string chords = "Em | Em | C | D | Em | G |";
    // A note without a length keeps the one before it, so the first bar runs 3 + 3 + 2 + 6 + 2 =
    // 16 steps.
    const std::string theme =
        "E5:3! B4 F#5:2 G5:6! A5:2 | B5:3! G5 F#5:2 E5:6 r:2 |"
        "E5:3! C5 F#5:2 G5:6! A5:2 | F#5:3! D5 E5:2 F#5:4 A4 |"
        "E5:3! B4 F#5:2 G5:6! A5:2 | B5:3! G5 B5:2 D6:6! B5:2 |";
    // The ending sits on Bsus4 B: F#5 belongs to both chords, and D#5 arrives on step 9 just as B
    // replaces the fourth.
    const Part question = {"lead", theme + "C6:3! B5 A5:2 E5:4 G5 | F#5:8 D#5:4 B4"};
    const Part answer = {"lead", theme + "C6:3! G5 E5:2 A5:3! F#5 D5:2 | E5:12 r:4"};
    // The last two bars follow C D | Em, so this fits under the answer and not the question.
    const Part counter = {"second",
                          "G4:8 B4 | G4:8 r:2 G4 A4 B4 | G4:8 E4 | A4:8 D4:4 F#4 |"
                          "G4:8 B4 | D5:8 B4 | E5:4 C5 D5 A4 | G4:4 B4:2 A4 G4:4 E4"};
    const Part drifting = {"glass",
                           "G5:8! E5:4 G5 | A5:12! F#5:2 A5 | B5:8! F#5:4 D5 | G5:12! F#5:2 G5 |"
                           "A5:8! E5:4 C6 | A5:6! B5:2 C6:4 D6 | E6:8! C6:4 G5 | F#5:4 A5 B5:8!"};
    const Part signal = {"glass", "A5:3 E5 B5:2 C6:8 | G5:3 E5 B5:2 C6:8 | F#5:3 B4 E5:2 F#5:8 | D#5:8 r"};

    // The marked notes fall on steps 1, 4, 7, 9, 12 and 15, which is the motif's 3 + 3 + 2 twice
    // over.
    const Part arp = {"arp", "^1:1! ^2 ^3 ^4! ^2 ^3 ^5! ^3 ^1! ^2 ^3 ^4! ^2 ^3 ^5! ^4"};
    // Here the marks fall on the four beats instead.
    const Part wave = {"arp", "^1:1! ^2 ^3 ^4 ^5! ^6 ^5 ^4 ^3! ^4 ^5 ^6 ^5! ^4 ^3 ^2"};
    const Part pad = {"pad", "*:8 *"};
    const Part longPad = {"pad", "*:16"};
    // The marks are on steps 3, 7, 11 and 15, between the beats, where the open hat also plays.
    const Part bass = {"bass", "1:2 1! 1 8! 1 1! 1:1 1 8:2!"};
    const Part slowBass = {"bass", "1:6! 1 5:2 8"};

    const Part crash = {"crash", "X... .... .... ...."};
    const Part pulse = {"kick", "X... X... X... X..."};
    const Part hats = {"hat", "xo.o xo.o xo.o xo.o"};
    const Part offbeats = {"open", "..x. ..x. ..x. ..x."};
    const Part backbeat = {"snare", ".... X... .... X... | .... X... .... X..o"};
    const std::vector<Part> tomFill = {{"kick", "X... X... X... ...."},
                                       {"snare", ".... X..x xx.. ...."},
                                       {"tom", ".... .... ..HH XXLL"},
                                       hats};
    const std::vector<Part> snareFill = {pulse, {"snare", "o.o. x.o. xoxo xxXX"}};
    const Drums driving = {{crash}, {pulse, backbeat, hats, offbeats}, tomFill};
    // One snare stroke on step 9 replaces those on 5 and 13, which halves the felt tempo while the
    // steps run on as before.
    const Drums halfTime = {
        {crash},
        {{"kick", "X... ..x. .... ..x."}, {"snare", ".... .... X... ...."}, {"hat", "x.o. x.oo x.o. x.oo"}},
        tomFill};

    const std::string closing = chords + "C D | Em";
    // Each section row holds a name, its chords, the tuned parts and the drums. A melody written
    // for particular chords must stay in a row with those chords and as many bars. Three echo
    // steps come to about 321 ms.
    return {
        .file = "musiclvl1.mp3",
        .metre = {.beatsPerMinute = 140},
        .echoSteps = 3,
        .echoFeedback = 0.45,
        .band = Band(),
        .sections =
            {
                {"lift-off", "Em | C D", {arp, pad, bass}, {{crash}, {pulse, hats}, snareFill}},
                {"theme", chords + "Am | Bsus4 B", {question, arp, bass}, driving},
                {"theme answered", closing, {answer, arp, pad, bass}, driving},
                {"adrift",
                 "C | D | Bm | Em | Am | D7 | C | B7",
                 {drifting, wave, longPad, slowBass},
                 halfTime},
                {"signal",
                 "Am | C | Bsus4 | B",
                 {signal, arp, longPad, bass},
                 {{}, {pulse, offbeats}, snareFill}},
                {"theme in two voices", closing, {answer, counter, wave, pad, bass}, driving},
            },
    };
}

}  // namespace orvik::sound
