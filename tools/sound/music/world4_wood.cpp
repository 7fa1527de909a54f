// World 4, the enchanted wood. A waltz in D Dorian: the motif falls through the minor chord and
// leaps to the mode's bright sixth, B. The second section rises instead, and borrows a B flat.
#include "music/drum_kit.h"
#include "music/pieces.h"

namespace orvik::sound {
namespace {

constexpr Patch kFlute = {
    .index = {1.3, 0.75, 70ms}, .vibrato = {0.17, 5, 400ms}, .envelope = {35ms, 500ms, 0.8, 110ms}};
// Sounds with kFlute on each note: a puff of noise that falls within 62 ms to a faint hiss, like
// breath across the mouthpiece.
constexpr Patch kBreath = {.wave = Wave::Noise,
                           .filter = {Pass::Band, {2600, 2600}, 1.5},
                           .envelope = {12ms, 50ms, 0.12, 60ms},
                           .gain = 0.3};
// Both the celesta and the fireflies play this, so a change is heard in the tune and in the sparks
// around it.
constexpr Patch kCelesta = {
    .ratio = 4, .index = {1.4, 0.2, 130ms}, .detune = 4, .envelope = {2ms, 480ms, 0, 300ms}};
constexpr Patch kHarp = {.wave = Wave::Pulse,
                         .duty = {0.3, 0.3},
                         .filter = {Pass::Low, {3600, 750, 80ms}},
                         .envelope = {3ms, 230ms, 0, 120ms}};
constexpr Patch kViola = {.wave = Wave::Saw,
                          .vibrato = {0.16, 5.2},
                          .filter = {Pass::Low, {1100, 2100, 150ms}, 1.1},
                          .envelope = {70ms, 1s, 0.85, 140ms}};
// The attack of 260 ms outlasts a step of 200 ms, so the mist is given whole bars.
constexpr Patch kMist = {.wave = Wave::Triangle, .detune = 9, .envelope = {260ms, 1s, 1, 300ms}};
constexpr Patch kBass = {.index = {1.9, 0.9, 140ms}, .envelope = {6ms, 450ms, 0.25, 110ms}};

std::vector<Instrument> Band() {
    return {
        {.name = "flute", .mix = {0, 0, 0.35}, .gate = 0.92, .patches = {kFlute, kBreath}},
        {.name = "celesta", .mix = {0, 0.15, 0.4}, .ring = 520ms, .patches = {kCelesta}},
        {.name = "fireflies", .mix = {-14, 0.55, 0.8}, .floor = "A5", .patches = {kCelesta}},
        {.name = "harp", .mix = {-4, -0.4, 0.2}, .floor = "A3", .ring = 300ms, .patches = {kHarp}},
        {.name = "viola", .mix = {-6, 0.35, 0.2}, .gate = 0.96, .patches = {kViola}},
        {.name = "mist", .mix = {-11, -0.2, 0.3}, .floor = "F3", .patches = {kMist}},
        {.name = "bass", .mix = {-1}, .floor = "Bb1", .patches = {kBass}},
        Kick(-7),
        Tom(-6),
        Block(-17),
        Shaker(-19),
        OpenHat(-21),
        Crash(-18),
    };
}

}  // namespace

Score WoodMusic() {
    // The two progressions share their first five bars. This one ends on Am and leads onward,
    // while closedChords comes home to Dm.
    const std::string openChords = "Dm | G | Dm | Am | F | C | G | Am |";
    const std::string closedChords = "Dm | G | Dm | Am | F | G | C | Dm";
    const std::string theme = "A5:3! F5:1 D5:2 | B5:4! A5:1 G5 | A5:2 F5:1 E5 D5:2 | E5:4 r:2 |";
    // A length carries over the bar line: the C5 that opens the last bar still has the 2 of D5,
    // which gives 2 + 4 = 6 steps.
    const Part question = {"flute", theme + "A5:3! F5:1 C5:2 | G5:4! F5:1 E5 | D5:2 G5 B4 | C5 E5:4"};
    const Part answer = {"flute", theme + "A5:3 F5:1 C6:2! | D6:3! B5:1 G5:2 | E5 G5:1 F5 E5:2 | D5:6"};
    // The viola moves in bar four, where the flute holds its E5 and rests.
    const std::string underTheme = "F4:6 | G4:4 B4:2 | F4:4 A4:2 | C5:2 B4 A4 |";
    const Part underQuestion = {"viola", underTheme + "C5:4 A4:2 | E4:4 G4:2 | B4:4 G4:2 | A4:6"};
    const Part underAnswer = {"viola", underTheme + "C5:4 A4:2 | B4:4 D5:2 | C5:4 G4:2 | F4:6"};

    const std::string risingChords = "F | G | Em | Am | Bb |";
    // Climbing bars alternate with held ones. A climb takes the chord's own notes, as C5 F5 A5 C6
    // over F, in 1 + 1 + 2 + 2 steps.
    const std::string rising = "C5:1 F5 A5:2 C6 | B5:6! | B4:1 E5 G5:2 B5 | A5:6! | D5:1 F5 Bb5:2 D6 |";
    const Part glimmer = {"celesta", rising + "C6:4! A5:2 | G5:3 A5:1 G5:2 | E5:4 r:2"};
    // D6 hangs as the fourth of Asus4 and gives way to C6 when Am arrives, so this ending needs
    // its own chords.
    const Part moonrise = {"celesta", rising + "E6:4! C6:2 | D6:4! A5:2 | C6 B5 G5"};
    // The reverse of the celesta: the viola holds one note in bars one, three and five and climbs
    // in two and four, so one moves while the other stays.
    const std::string underRising = "A4:6 | G4:2 B4 D5 | G4:6 | E4:2 A4 C5 | F4:6 |";
    const Part underGlimmer = {"viola", underRising + "F4:2 A4 C5 | E4:6 | G4:2 A4 Bb4"};
    const Part underMoonrise = {"viola", underRising + "G4:2 C5 E5 | E5:2 D5:4 | E5:4 C5:2"};

    const Part waltz = {"harp", "r:2 *! *"};
    // Marks on steps 1 and 4 split the bar into two threes, against the three beats of two in the
    // waltz.
    const Part flowing = {"harp", "^1:1! ^2 ^3 ^4! ^3 ^2 | ^1! ^3 ^4 ^5! ^4 ^3"};
    const Part fireflies = {"fireflies", "r:6 | r:3 ^3:1 ^2:2 | r:6 | r:2 ^1:1 ^2 ^4:2"};
    const Part mist = {"mist", "*:6"};
    const Part bass = {"bass", "1:6! | 1:4! 5:2"};

    const Part cymbal = {"crash", "X. .. .."};
    const Part kick = {"kick", "X. .. .."};
    // The first beat stays empty for the kick.
    const Part shaker = {"shaker", ".. X. xo | .. Xo x."};
    const std::vector<Part> turn = {kick, {"tom", ".. Hx xL"}, {"shaker", "xo xo xx"}};
    const Drums tiptoe = {{}, {kick, shaker, {"block", ".. x. L. | .. x. .."}}, turn};
    const Drums dance = {
        {cymbal}, {kick, shaker, {"tom", "L. .o x. | L. x. .o"}, {"open", ".. x. x."}}, turn};

    // Three beats of two steps make a bar of six, which each written bar must fill. The celesta's
    // endings go with their own chords: glimmer with F | C | C7, moonrise with C | Asus4 | Am.
    return {
        .file = "ancienthills.mp3",
        .metre = {.beatsPerMinute = 150, .beatsPerBar = 3, .stepsPerBeat = 2},
        .echoSteps = 2,
        .echoFeedback = 0.45,
        .band = Band(),
        .sections =
            {
                {"path", openChords, {question, waltz, bass}, tiptoe},
                {"clearing", closedChords, {answer, waltz, fireflies, mist, bass}, tiptoe},
                {"towers", risingChords + "F | C | C7", {glimmer, underGlimmer, flowing, bass}, dance},
                {"moonrise",
                 risingChords + "C | Asus4 | Am",
                 {moonrise, underMoonrise, flowing, mist, bass},
                 dance},
                {"path together", openChords, {question, underQuestion, waltz, fireflies, bass}, dance},
                {"last dance", closedChords, {answer, underAnswer, flowing, fireflies, mist, bass}, dance},
            },
    };
}

}  // namespace orvik::sound
