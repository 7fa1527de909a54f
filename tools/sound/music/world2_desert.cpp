// World 2, the desert at sundown. A minor, at a gallop: long, short, short on every beat. A whistler
// has the tune, a guitar takes it over, and two trumpets answer in the relative major.
#include "music/drum_kit.h"
#include "music/pieces.h"

namespace orvik::sound {
namespace {

// Each note slides up from 1.2 semitones below in 28 ms. The descant plays this patch too.
constexpr Patch kWhistle = {.index = {0.25, 0.15},
                            .bend = {-1.2, 0, 28ms},
                            .vibrato = {0.3, 6, 450ms},
                            .envelope = {22ms, 400ms, 0.8, 90ms}};
constexpr Patch kTwang = {.wave = Wave::Pulse,
                          .duty = {0.14, 0.2},
                          .bend = {-0.6, 0, 25ms},
                          .vibrato = {0.14, 6.5},
                          .filter = {Pass::Low, {6000, 1500, 180ms}, 1.7},
                          .envelope = {2ms, 420ms, 0.15, 90ms},
                          .drive = 1.2};
// The filter opens instead of closing, from 900 to 3800 Hz in 35 ms, which gives each note a
// brassy bite.
constexpr Patch kTrumpet = {.wave = Wave::Saw,
                            .bend = {-0.7, 0, 20ms},
                            .vibrato = {0.22, 6},
                            .filter = {Pass::Low, {900, 3800, 35ms}, 1.3},
                            .envelope = {14ms, 250ms, 0.75, 60ms}};
constexpr Patch kStrum = {
    .ratio = 2, .index = {2.6, 0.7, 45ms}, .detune = 6, .envelope = {3ms, 90ms, 0.1, 35ms}};
constexpr Patch kChoir = {.wave = Wave::Pulse,
                          .duty = {0.3, 0.3},
                          .detune = 10,
                          .vibrato = {0.1, 4.8},
                          .filter = {Pass::Low, {850, 850}, 1.8},
                          .envelope = {220ms, 1s, 1, 260ms}};
// A ratio that is not whole puts the partials out of tune with the note, as in a struck bell.
constexpr Patch kBell = {.ratio = 3.5, .index = {1.7, 0.3, 500ms}, .envelope = {2ms, 700ms, 0, 500ms}};
constexpr Patch kBass = {.index = {2.4, 1, 90ms}, .envelope = {3ms, 220ms, 0.3, 30ms}};

std::vector<Instrument> Band() {
    return {
        {.name = "whistle", .mix = {-1, 0, 0.35}, .gate = 0.93, .patches = {kWhistle}},
        {.name = "descant", .mix = {-10, 0.4, 0.4}, .patches = {kWhistle}},
        {.name = "twang", .mix = {1, -0.1, 0.35}, .gate = 0.95, .patches = {kTwang}},
        {.name = "trumpet", .mix = {-1, 0.15, 0.25}, .gate = 0.85, .patches = {kTrumpet}},
        {.name = "second", .mix = {-6, -0.3, 0.25}, .gate = 0.85, .patches = {kTrumpet}},
        {.name = "strum", .mix = {-6, -0.4, 0.05}, .floor = "G3", .gate = 0.8, .patches = {kStrum}},
        {.name = "choir", .mix = {-10, 0.4, 0.2}, .floor = "E3", .gate = 0.95, .patches = {kChoir}},
        {.name = "bell", .mix = {-7, 0.3, 0.3}, .floor = "E4", .patches = {kBell}},
        {.name = "bass", .mix = {-1}, .floor = "B1", .gate = 0.85, .patches = {kBass}},
        Kick(-4),
        Snare(-7),
        Tom(-3),
        Block(-13),
        Shaker(-20),
        Crash(-15),
    };
}

}  // namespace

Score DesertMusic() {
    const std::string chords = "Am | Am | G | Am | F | C |";
    // Kept apart because the farewell starts with it as well as the theme.
    const std::string motif = "E5:6 A5:2 C6:3! B5:1 A5:4 |";
    // Bar five repeats the motif and changes only its first note, E5 to F5, to suit the chord of
    // F.
    const std::string theme = motif +
                              "E6:12! D6:2 C6 | B5:6 G5:2 D6:3! C6:1 B5:4 | A5:3 G5:1 E5:8 r:4 |"
                              "F5:6 A5:2 C6:3! B5:1 A5:4 | G5:6 C6:2 E6:8! |";
    const Part whistled = {"whistle", theme + "F6:3! E6:1 D6:4 A5 D6:3 C6:1 | B5:6 A5:2 G#5:6 r:2"};
    // Bar seven splits into halves, D6 over Dm and G#5 over E7, since the two chords share that
    // bar.
    const Part plucked = {"twang", theme + "F6:3! E6:1 D6:4 B5:3 A5:1 G#5:4 | A5:12! r:4", -1};
    // This moves where the tune holds: in bar four it waits eight steps, then gives the motif's
    // second half, C6:3 B5:1 A5:4, against the tune's long E5 and rest.
    const Part descant = {"descant",
                          "r:16 | r:4 A5 C6:8 | D6:8 G5 | r:8 C6:3 B5:1 A5:4 |"
                          "C6:8 F6 | E6:8 G5 | A5:8 E6:4 D6 | C6:12 r:4"};
    const Part fanfare = {
        "trumpet",
        "A4:2 A4:1 A4 C5:4 F5:8! | G5:3! F5:1 D5:4 B4:8 |"
        "C5:2 C5:1 C5 E5:4 G5:8! | A5:3! G5:1 E5:4 C5:8 |"
        "D5:2 D5:1 D5 F5:4 A5:6! F5:2 | E5:6 C5:2 A4:4 C5 | D#5:6 F#5:2 A5:4! F#5 | G#5:12! r:4"};
    // This matches the fanfare note for note in length and stays below it, so a change of rhythm
    // in one needs the same in the other.
    const Part underFanfare = {
        "second",
        "F4:2 F4:1 F4 A4:4 A4:8! | B4:3! A4:1 B4:4 G4:8 |"
        "G4:2 G4:1 G4 C5:4 E5:8! | C5:3! B4:1 C5:4 A4:8 |"
        "A4:2 A4:1 A4 D5:4 F5:6! D5:2 | C5:6 A4:2 E4:4 A4 | B4:6 D#5:2 F#5:4! D#5 | E5:12! r:4"};
    // The motif falls one step of the scale with each chord: it starts on E5 over Am, D5 over G
    // and C5 over F, then settles on E5 over E.
    const Part farewell = {"whistle",
                           motif + "D5:6 G5:2 B5:3! A5:1 G5:4 | C5:6 F5:2 A5:3! G5:1 F5:4 | E5:14 r:2"};
    const Part lick = {"twang", "A3:6! E3:2 A3 B3 C4:4 | B3:3! A3:1 G#3:4 E3:8!"};

    const Part strum = {"strum", "*:2! *:1 * *:2! *:1 * *:2! *:1 * *:2! *:1 *"};
    const Part choir = {"choir", "*:16"};
    // Bar seven carries two chords, Dm E7, so it needs two strokes of eight steps; the plain choir
    // has one stroke for the whole bar. The 16 is then given again, because a length lasts until
    // the next one.
    const Part closingChoir = {"choir", "*:16 | * | * | * | * | * | *:8 * | *:16"};
    const Part toll = {"bell", "1:16"};
    const Part bass = {"bass", "1:4! 5:2 5:1 5 1:4! 5:2 3"};
    const Part gallopingBass = {"bass", "1:2! 1:1 1 5:2! 5:1 5 8:2! 8:1 8 5:2! 3"};

    const Part crash = {"crash", "X... .... .... ...."};
    // Strokes on steps 1, 3 and 4 of each beat make the gallop, the same long, short, short as the
    // strum.
    const Part hooves = {"block", "X.Lo X.Lo X.Lo X.Lo"};
    const Part shaker = {"shaker", "X.xx X.xx X.xx X.xx"};
    const Part kick = {"kick", "X... .... X... ...."};
    const std::vector<Part> roll = {kick, hooves, {"snare", "..oo x.oo x.xx XxxX"}};
    // The snare waits for the last two steps, which the toms leave empty.
    const std::vector<Part> rumble = {
        kick, shaker, {"tom", "H.HH X.xx L.LL L..."}, {"snare", ".... .... .... ..xX"}};
    const Drums trot = {{}, {kick, hooves, shaker, {"snare", ".... x... .... x..."}}, roll};
    // The kick strikes all four beats here and only two in the trot, so the pace seems to rise at
    // the same tempo.
    const Drums gallop = {
        {crash}, {{"kick", "X... x... X... x..."}, hooves, shaker, {"snare", "..oo X.oo ..oo X.oo"}}, rumble};

    // At 126 beats a minute the echo of four steps is one beat, about 476 ms. The guitar section
    // takes closingChoir because its chords end Dm E7 | Am.
    return {
        .file = "river.mp3",
        .metre = {.beatsPerMinute = 126},
        .echoSteps = 4,
        .echoFeedback = 0.35,
        .band = Band(),
        .sections =
            {
                {"saddle up", "Am | E", {lick, strum, bass}, trot},
                {"whistler", chords + "Dm | E", {whistled, strum, bass}, trot},
                {"guitar", chords + "Dm E7 | Am", {plucked, descant, strum, closingChoir, bass}, gallop},
                {"trumpets",
                 "F | G | C | Am | Dm | Am | B7 | E",
                 {fanfare, underFanfare, strum, choir, gallopingBass},
                 gallop},
                {"sundown", "Am | G | F | E", {farewell, toll, choir, bass}, {{crash}, {kick, hooves}, roll}},
            },
    };
}

}  // namespace orvik::sound
