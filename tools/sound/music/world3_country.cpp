// World 3, bright country. F major in swung eighths. The motif skips up its chord with a hiccup in
// the middle; the second section is smooth and slips down by semitones before the tune bounces back.
#include "music/drum_kit.h"
#include "music/pieces.h"

namespace orvik::sound {
namespace {

constexpr Patch kLead = {.wave = Wave::Pulse,
                         .bend = {-0.8, 0, 12ms},
                         .vibrato = {0.18, 6.2},
                         .filter = {Pass::Low, {5500, 3500}},
                         .envelope = {3ms, 140ms, 0.55, 35ms}};
constexpr Patch kMarimba = {.ratio = 5, .index = {1.5, 0, 28ms}, .envelope = {1ms, 150ms, 0, 80ms}};
constexpr Patch kOcarina = {
    .wave = Wave::Triangle, .bend = {-0.5, 0, 25ms}, .vibrato = {0.22}, .envelope = {15ms, 300ms, 0.8, 60ms}};
constexpr Patch kOrgan = {.wave = Wave::Pulse,
                          .duty = {0.25, 0.25},
                          .filter = {Pass::Low, {3200, 1700, 60ms}},
                          .envelope = {4ms, 120ms, 0.5, 30ms}};
constexpr Patch kBass = {.wave = Wave::Triangle, .envelope = {3ms, 200ms, 0.6, 30ms}};
// Sounds together with kBass on each bass note: this one gives the pluck, and the triangle gives
// the body.
constexpr Patch kBassPluck = {.wave = Wave::Saw,
                              .filter = {Pass::Low, {1800, 450, 60ms}, 1.5},
                              .envelope = {3ms, 140ms, 0.3, 30ms},
                              .gain = 0.8};

std::vector<Instrument> Band() {
    return {
        {.name = "lead", .mix = {0, 0, 0.14}, .gate = 0.8, .patches = {kLead}},
        {.name = "ocarina", .mix = {0, 0.1, 0.25}, .patches = {kOcarina}},
        {.name = "marimba", .mix = {-5, 0.45, 0.15}, .ring = 260ms, .patches = {kMarimba}},
        {.name = "organ", .mix = {-8, -0.45, 0.08}, .floor = "A3", .gate = 0.6, .patches = {kOrgan}},
        {.name = "bass", .mix = {0}, .floor = "C2", .gate = 0.72, .patches = {kBass, kBassPluck}},
        Kick(-4),
        Snare(-8),
        Clap(-12),
        Tom(-4),
        Block(-12),
        Hat(-20),
        Crash(-15),
    };
}

}  // namespace

Score CountryMusic() {
    const std::string chords = "F | Dm | Gm7 | C7 | F | A7 |";
    // A bar has eight steps here: 1 + 1 + 1 + 1 + 2 + 1 + 1, where the rest takes its length from
    // the note before.
    const std::string motif = "A4:1 C5 r F5 A5:2! G5:1 F5 |";
    const std::string theme =
        motif + "D5:2! F5:1 D5 r A4:2 r:1 | Bb4:1 D5 r G5 Bb5:2! A5:1 G5 | E5:2! G5:1 E5 r C5:2 r:1 |" +
        motif + "E5:2! C#5:1 E5 r A5:2! G5:1 |";
    const Part question = {"lead", theme + "F5:1! G5 F5 D5 Bb4:2 D5 | C5:1 r E5 r G5:2! r"};
    // The first four steps of bar seven run up to Bb5 over Bb and the other four turn on C7, for
    // this ending puts both chords in one bar.
    const Part answer = {"lead", theme + "F5:1 G5 A5 Bb5! G5:2 E5 | F5:2! r:1 C5 F5:2! r"};
    // The rhythm is the answer's, bar by bar, on lower notes; edit the two together.
    const Part secondVoice = {"marimba",
                              "F4:1 A4 r A4 C5:2! Bb4:1 A4 | F4:2! A4:1 F4 r F4:2 r:1 |"
                              "G4:1 Bb4 r Bb4 D5:2! C5:1 Bb4 | G4:2! Bb4:1 G4 r E4:2 r:1 |"
                              "F4:1 A4 r A4 C5:2! Bb4:1 A4 | G4:2! A4:1 C#5 r C#5:2! E5:1 |"
                              "D5:1 Bb4 C5 D5! Bb4:2 G4 | A4:2! r:1 A4 A4:2! r"};
    // The opening notes slip by semitones with the harmony: D6, Db6 and C6 over Bb, Bbm and Am7.
    // Later Bb5 rises to B5 as Gm7 turns to G7.
    const Part song = {"ocarina",
                       "D6:3! C6:1 Bb5:2 F5 | Db6:3! C6:1 Bb5:2 F5 | C6:3! A5:1 E5:2 G5 | F#5:5 A5:1 C6 A5 |"
                       "Bb5:3! A5:1 G5:2 D5 | B5:3! A5:1 G5:2 F5 | G5:2 F5:1 G5:3 C6:2! |"
                       "Bb5:1! r G5 r E5 D5 C5 Bb4"};
    // The motif again, two octaves down: A4 C5 F5 becomes A2 C3 F3. The bass carries the tune in
    // its section, so no other bass line is set beside it.
    const Part call = {"bass",
                       "A2:1 C3 r F3 A3:2! G3:1 F3 | D3:2! r:4 D2:2 | Bb2:1 D3 r G3 Bb3:2! A3:1 G3 |"
                       "C3:2! Bb2 A2 G2"};
    // Silent in bars one and three, while the bass has the tune, this replies in two and four.
    const Part response = {"lead", "r:8 | F#5:1! A5 r D6! C6 A5 F#5 D5 | r:8 | E5:1! G5 r C6! Bb5 G5 E5 C5"};

    const Part skip = {"organ", "r:2 *! r:1 * *:2!"};
    const Part comping = {"organ", "*:3! *:5"};
    const Part stops = {"organ", "*:2! r:6"};
    const Part ripple = {"marimba", "^1:1 ^2 ^3 ^4 ^3 ^2 ^3 ^2"};
    const Part bass = {"bass", "1:2! r:1 1 5:2! 3 | 1:2! r:1 5 1:2! 5"};
    // Written as fixed notes, unlike the numbered bass, so it will not follow a change in the
    // closing chords. Bar seven gives Bb2 D3 to Bb and C3 C2 to C7, four steps each.
    const Part closingBass = {"bass",
                              "F2:2! A2 C3! A2 | D2! F2 A2! F2 | G2! Bb2 D3! G2:1 r | C3:2! Bb2 G2! E2 |"
                              "F2! A2 C3! Bb2:1 r | A2:2! E2 A2! C#3 | Bb2! D3 C3! C2 | F2! C2 F2! r"};
    const Part walkingBass = {"bass", "1:2! 3 5! 3"};

    const Part crash = {"crash", "X. .. .. .."};
    const Part kick = {"kick", "X. .. X. .. | X. .x X. .."};
    const Part snare = {"snare", ".. X. .. X. | .. X. .. Xo"};
    const Part hat = {"hat", "X. xx X. xx"};
    const Part clap = {"clap", ".. X. .. X."};
    const Part block = {"block", ".. X. .L X."};
    // Snare and toms share out steps 3 to 8 without a gap: snare on 3 and 4, toms on 5, 6 and 7,
    // snare on 8.
    const std::vector<Part> tumble = {
        {"kick", "X. .. X. .."}, {"snare", ".. Xx .. .x"}, {"tom", ".. .. HX L."}};
    // Kick and snare take turns up to step 6, and then the snare has the last beat alone.
    const std::vector<Part> pickup = {{"kick", "X. X. X. .."}, {"snare", ".o .x .x XX"}};

    const std::string closing = chords + "Bb C7 | F";
    const Drums party = {{crash}, {kick, snare, hat, clap}, tumble};
    // Two steps to a beat make each bar of notes and drums eight steps long. The endings are not
    // interchangeable: question needs Bb | C7, while answer and closingBass need Bb C7 | F.
    return {
        .file = "mario.mp3",
        .metre = {.beatsPerMinute = 162, .stepsPerBeat = 2, .swing = 0.3},
        .echoSteps = 2,
        .echoFeedback = 0.25,
        .band = Band(),
        .sections =
            {
                {"tune", chords + "Bb | C7", {question, skip, bass}, {{crash}, {kick, snare, hat}, pickup}},
                {"tune in two voices", closing, {answer, secondVoice, skip, closingBass}, party},
                {"clouds",
                 "Bb | Bbm | Am7 | D7 | Gm7 | G7 | Csus4 | C7",
                 {song, ripple, comping, walkingBass},
                 {{crash}, {kick, block, hat}, pickup}},
                {"tune again", closing, {answer, ripple, skip, closingBass}, party},
                {"leapfrog", "F | D7 | Gm7 | C7", {call, response, stops}, {{}, {kick, clap, block}, pickup}},
            },
    };
}

}  // namespace orvik::sound
