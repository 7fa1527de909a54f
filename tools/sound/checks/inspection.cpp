#include "checks/inspection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "checks/report.h"
#include "effects/effect.h"

namespace orvik::sound {
namespace {

// The limits. Levels are in dBFS, differences of level in dB.
constexpr double kHighestPeak = -1;
constexpr double kHighestEdge = -54;
constexpr double kWidestMusicSpread = 2;
constexpr double kLeastLeadOverCoins = 3;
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

// The thickest shower of coins.
constexpr int kShowerCoins = 60;
constexpr Seconds kShowerTime = 2s;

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

// How long a run of samples stays under a level.
Seconds TimeUnder(auto first, auto last, double level) {
    const double amplitude = Amplitude(level);
    const auto loud = std::find_if(first, last, [=](float sample) { return std::abs(sample) >= amplitude; });
    return Duration(static_cast<std::size_t>(loud - first));
}

void InspectEffect(const SoundFile& file, double musicLevel, Report& report) {
    const Samples& samples = file.decoded.front();
    const Seconds longest = file.name == "alert.wav" ? kLongestAlert : kLongestEffect;
    const Seconds onset = TimeUnder(samples.begin(), samples.end(), kOnsetLevel);
    const double edge = std::max(std::abs(samples.front()), std::abs(samples.back()));
    report.AddRow(
        file.name,
        {
            {.heading = "seconds", .value = Length(file).count(), .most = longest.count()},
            PeakFigure(file),
            {.heading = "level dB", .value = EffectLevel(samples), .least = musicLevel},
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
            {.heading = "RMS dB", .value = Decibels(Rms(file.decoded))},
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

// A jump, a shot or a death must stand out of a shower of coins, and must not clip even if its peak, the
// shower's and the music's all fall on one sample.
void InspectShower(const std::vector<SoundFile>& effects, double musicPeak, Report& report) {
    Samples shower;
    for (int coin = 0; coin < kShowerCoins; ++coin) {
        MixInto(shower, Find(effects, "coin.mp3"), SampleCount(kShowerTime * coin / kShowerCoins));
    }
    for (const char* name : {"jump.wav", "shotgun.mp3", "impact.mp3", "explosion.wav"}) {
        const Samples& effect = Find(effects, name);
        report.AddRow(name, {
                                {.heading = "over coins",
                                 .value = EffectLevel(effect) - EffectLevel(shower),
                                 .least = kLeastLeadOverCoins},
                                {.heading = "pile-up dB",
                                 .value = Decibels(musicPeak + Peak(shower) + Peak(effect)),
                                 .most = 0},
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
    double musicPeak = 0;
    for (const SoundFile& piece : music) {
        InspectPiece(piece, report);
        levels.push_back(Decibels(Rms(piece.decoded)));
        musicPeak = std::max(musicPeak, Peak(piece.decoded));
    }
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    for (const SoundFile& effect : effects) InspectEffect(effect, loudest, report);
    InspectShower(effects, musicPeak, report);
    report.AddRow(
        "all files",
        {
            {.heading = "megabytes", .value = Megabytes(effects) + Megabytes(music), .most = kMostMegabytes},
            {.heading = "spread dB", .value = loudest - quietest, .most = kWidestMusicSpread},
        });
    return report.Finish();
}

}  // namespace orvik::sound
