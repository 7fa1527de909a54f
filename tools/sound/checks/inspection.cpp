#include "checks/inspection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "checks/playback.h"
#include "checks/report.h"
#include "effects/effect.h"

namespace orvik::sound {
namespace {

// The limits. Levels are in dBFS, differences of level in dB.
constexpr double kHighestPeak = -1;
constexpr double kQuietestMusic = -21;
constexpr double kLoudestMusic = -17;
constexpr double kHighestEdge = -54;
constexpr double kWidestMusicSpread = 2;
constexpr double kLeastOverMusic = 3;
constexpr double kLeastLeadOverCoins = 3;
constexpr double kHighestPileUp = -0.5;  // room for what the pile-up leaves out
constexpr double kMostMegabytes = 6;
constexpr Seconds kLatestOnset = 6ms;
constexpr Seconds kLongestSeamGap = 1ms;
constexpr Seconds kShortestPiece = 45s;
constexpr Seconds kLongestPiece = 90s;
constexpr Seconds kLongestAlert = 1000ms;   // The game cuts the alert off here,
constexpr Seconds kLongestEffect = 3200ms;  // and the sounds of dying here.

// An effect has started once it is this loud; a loop has a gap while it is quieter than this.
constexpr double kOnsetLevel = -40;
constexpr double kGapLevel = -60;

// The step across a loop's seam is judged against the steps this near to it.
constexpr Seconds kSeamSurroundings = 1ms;

// The thickest shower of coins. The hero may take a whole column of them in one step, but the mixer
// starts them as one.
constexpr int kShowerCoins = 60;
constexpr Seconds kShowerTime = 2s;
constexpr int kColumnCoins = kVoicesPerEffect;

// After a jump into the shower, a shot or a death.
constexpr Seconds kEffectAfterJump = 500ms;

double Milliseconds(Seconds time) {
    return time / 1ms;
}

Seconds Length(const SoundFile& file) {
    return Duration(file.decoded.front().size());
}

Figure PeakFigure(const SoundFile& file) {
    return {.heading = "peak dB", .value = Decibels(Peak(file.decoded)), .most = kHighestPeak};
}

// The samples that encoding added or lost. Any at all would put a loop off its beat.
Figure DriftFigure(const SoundFile& file) {
    const double drift =
        static_cast<double>(file.decoded.front().size()) - static_cast<double>(file.intendedLength);
    return {.heading = "drift", .value = drift, .least = 0, .most = 0};
}

double EffectLevel(const Samples& samples) {
    return Decibels(LoudestRms(samples, kEffectWindow));
}

// The octaves in which an effect is weighed against the music, by their centres in hertz.
constexpr std::array kOctaves = {125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0};

// The part of a sound within an octave: two band-passes, so that a loud bass leaks little into a high
// octave.
Samples Octave(const Samples& samples, double centre) {
    const double angle = 2 * std::numbers::pi * centre / kSampleRate;
    const double alpha = std::sin(angle) / (2 * std::numbers::sqrt2);
    const double b0 = alpha / (1 + alpha);
    const double a1 = -2 * std::cos(angle) / (1 + alpha);
    const double a2 = (1 - alpha) / (1 + alpha);
    Samples band = samples;
    for (int pass = 0; pass < 2; ++pass) {
        double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
        for (float& sample : band) {
            const double out = b0 * (sample - in2) - a1 * out1 - a2 * out2;
            in2 = std::exchange(in1, sample);
            out2 = std::exchange(out1, out);
            sample = static_cast<float>(out);
        }
    }
    return band;
}

// The RMS of the loudest piece in each octave.
std::vector<double> MusicInOctaves(const std::vector<SoundFile>& music) {
    std::vector<double> levels;
    for (const double centre : kOctaves) {
        double loudest = 0;
        for (const SoundFile& piece : music) {
            Audio band;
            for (const Samples& side : piece.decoded) band.push_back(Octave(side, centre));
            loudest = std::max(loudest, Rms(band));
        }
        levels.push_back(Decibels(loudest));
    }
    return levels;
}

// How far an effect's loudest 50 ms rises over the music in the octave where it rises furthest. Music
// hides a sound only where it is as loud as the sound.
double OverMusic(const Samples& effect, const std::vector<double>& music) {
    double most = -std::numeric_limits<double>::infinity();
    for (std::size_t octave = 0; octave < kOctaves.size(); ++octave) {
        most = std::max(most, EffectLevel(Octave(effect, kOctaves[octave])) - music[octave]);
    }
    return most;
}

// How long a run of samples stays under a level.
Seconds TimeUnder(auto first, auto last, double level) {
    const double amplitude = Amplitude(level);
    const auto loud = std::find_if(first, last, [=](float sample) { return std::abs(sample) >= amplitude; });
    return Duration(static_cast<std::size_t>(loud - first));
}

void InspectEffect(const SoundFile& file, const std::vector<double>& musicInOctaves, Report& report) {
    const Samples& samples = file.decoded.front();
    const Seconds longest = file.name == "alert.wav" ? kLongestAlert : kLongestEffect;
    const Seconds onset = TimeUnder(samples.begin(), samples.end(), kOnsetLevel);
    const double edge = std::max(std::abs(samples.front()), std::abs(samples.back()));
    report.AddRow(
        file.name,
        {
            {.heading = "seconds", .value = Length(file).count(), .most = longest.count()},
            PeakFigure(file),
            {.heading = "level dB", .value = EffectLevel(samples)},
            {.heading = "in octave", .value = OverMusic(samples, musicInOctaves), .least = kLeastOverMusic},
            {.heading = "edge dB", .value = Decibels(edge), .most = kHighestEdge},
            {.heading = "onset ms", .value = Milliseconds(onset), .most = Milliseconds(kLatestOnset)},
            DriftFigure(file),
        });
}

// The step from a loop's last sample to its first, as a share of the largest step near it. A click
// would stand above its neighbours.
double SeamJump(const Samples& loop) {
    const auto stepTo = [&loop](std::size_t i) -> double {
        return std::abs(loop[i] - loop[(i + loop.size() - 1) % loop.size()]);
    };
    double largest = 0;
    for (std::size_t i = 1; i <= SampleCount(kSeamSurroundings); ++i) {
        largest = std::max({largest, stepTo(i), stepTo(loop.size() - i)});
    }
    return stepTo(0) / largest;
}

void InspectPiece(const SoundFile& file, Report& report) {
    double jump = 0;
    Seconds gap = 0s;
    for (const Samples& side : file.decoded) {
        jump = std::max(jump, SeamJump(side));
        gap = std::max(gap, TimeUnder(side.rbegin(), side.rend(), kGapLevel) +
                                TimeUnder(side.begin(), side.end(), kGapLevel));
    }
    report.AddRow(
        file.name,
        {
            {"seconds", Length(file).count(), kShortestPiece.count(), kLongestPiece.count()},
            PeakFigure(file),
            {"RMS dB", Decibels(Rms(file.decoded)), kQuietestMusic, kLoudestMusic},
            {.heading = "seam jump", .value = jump, .most = 1},
            {.heading = "gap ms", .value = Milliseconds(gap), .most = Milliseconds(kLongestSeamGap)},
            DriftFigure(file),
        });
}

const Samples& Find(const std::vector<SoundFile>& effects, const std::string& name) {
    const auto file = std::ranges::find(effects, name, &SoundFile::name);
    if (file == effects.end()) throw std::runtime_error("there is no effect " + name);
    return file->decoded.front();
}

// The thickest shower of coins, as the game asks for it: one after another, or in columns that the hero
// runs through in one step.
std::vector<Cue> Shower(const Samples& coin, int column) {
    std::vector<Cue> cues;
    for (int i = 0; i < kShowerCoins; ++i)
        cues.push_back({&coin, kShowerTime * (i / column * column) / kShowerCoins});
    return cues;
}

// The loudest that the coins, a jump and `effect` (which may be the jump itself) make together in any
// piece, through the game's mixer. The jump may fall on any buffer while a column of coins sounds; any
// other effect falls on any such buffer later, once the jump has sounded, or on the very buffer of the
// jump.
double PileUp(const Samples& coin, const Samples& jump, const Samples& effect,
              const std::vector<Backing>& music) {
    double peak = 0;
    const auto mix = [&](std::vector<Cue> cues) {
        std::ranges::stable_sort(cues, {}, &Cue::at);
        const Samples scene = Play(cues);
        for (const Backing& piece : music) peak = piece.PeakWith(scene, peak);
    };
    for (const int column : {1, kColumnCoins}) {
        for (std::size_t buffer = 0; Duration(buffer * kMixerBuffer) < kShowerTime * column / kShowerCoins;
             ++buffer) {
            const Seconds at = Duration(buffer * kMixerBuffer);
            std::vector<Cue> cues = Shower(coin, column);
            if (&effect == &jump) {
                cues.push_back({&jump, at});
                mix(cues);
                continue;
            }
            std::vector<Cue> later = cues;
            later.push_back({&jump, 0s});
            later.push_back({&effect, kEffectAfterJump + at});
            mix(later);
            cues.push_back({&jump, at});
            cues.push_back({&effect, at});
            mix(cues);
        }
    }
    return peak;
}

// A jump, a shot or a death must stand out of a run of coins, and must not clip with a jump, the thickest
// shower and the music.
void InspectShower(const std::vector<SoundFile>& effects, const std::vector<SoundFile>& music,
                   Report& report) {
    const Samples& coin = Find(effects, "coin.mp3");
    const Samples& jump = Find(effects, "jump.wav");
    const double runLevel = EffectLevel(Play(Shower(coin, 1)));
    std::vector<Backing> backings;
    for (const SoundFile& piece : music) backings.emplace_back(piece.decoded);
    for (const char* name : {"jump.wav", "shotgun.mp3", "impact.mp3", "explosion.wav"}) {
        const Samples& effect = Find(effects, name);
        report.AddRow(name, {
                                {.heading = "over coins",
                                 .value = EffectLevel(effect) - runLevel,
                                 .least = kLeastLeadOverCoins},
                                {.heading = "pile-up dB",
                                 .value = Decibels(PileUp(coin, jump, effect, backings)),
                                 .most = kHighestPileUp},
                            });
    }
}

double Megabytes(const std::vector<SoundFile>& files) {
    double bytes = 0;
    for (const SoundFile& file : files) bytes += static_cast<double>(file.bytes);
    return bytes / 1e6;
}

}  // namespace

bool Inspect(const std::vector<SoundFile>& effects, const std::vector<SoundFile>& music, std::ostream& out) {
    Report report(out);
    std::vector<double> levels;
    for (const SoundFile& piece : music) {
        InspectPiece(piece, report);
        levels.push_back(Decibels(Rms(piece.decoded)));
    }
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    const std::vector<double> musicInOctaves = MusicInOctaves(music);
    for (const SoundFile& effect : effects) InspectEffect(effect, musicInOctaves, report);
    InspectShower(effects, music, report);
    report.AddRow(
        "all files",
        {
            {.heading = "megabytes", .value = Megabytes(effects) + Megabytes(music), .most = kMostMegabytes},
            {.heading = "spread dB", .value = loudest - quietest, .most = kWidestMusicSpread},
        });
    return report.Finish();
}

}  // namespace orvik::sound
