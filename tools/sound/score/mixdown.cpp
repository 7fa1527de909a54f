#include "score/mixdown.h"

#include <cmath>
#include <map>
#include <utility>

#include "score/arrangement.h"
#include "score/harmony.h"
#include "synth/studio.h"

namespace orvik::sound {
namespace {

// In dBFS. The game adds its effects on top, so the limiter holds the loudest drums down, and the music
// leaves the effects most of the range.
constexpr double kMusicRms = -19;
constexpr double kMusicCeiling = -9.5;

// An instrument's level is that of its loudest stretch of this length.
constexpr Seconds kLevelWindow = 400ms;

// Longer than any note or echo rings.
constexpr Seconds kLongestTail = 6s;

// All the notes of one instrument. Each different note is synthesised once.
Samples Perform(const Instrument& player, const std::vector<Note>& notes, const Metre& metre) {
    std::map<std::pair<int, std::size_t>, Samples> played;
    Samples track;
    for (const Note& note : notes) {
        const Seconds start = metre.TimeOf(note.start);
        const Seconds written = metre.TimeOf(note.start + note.length) - start;
        const Seconds hold = player.ring > 0s ? player.ring : written * player.gate;
        Samples& sound = played[{note.pitch, SampleCount(hold)}];
        if (sound.empty()) {
            for (const Patch& patch : player.patches) {
                MixInto(sound, PlayNote(patch, note.pitch, hold), 0);
            }
        }
        MixInto(track, sound, SampleCount(start), note.strength);
    }
    return track;
}

// Moves what lies past `length` onto the start, where the loop's next turn will play it.
void CloseLoop(Audio& audio, std::size_t length) {
    for (Samples& channel : audio) {
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

// Limits a loop with its own end played before it and its own start after it, so that the gain
// is the same on both sides of the seam.
void LimitLoop(Audio& audio, double ceiling) {
    const auto margin = static_cast<std::ptrdiff_t>(SampleCount(1s));
    for (Samples& channel : audio) {
        const Samples loop = channel;
        channel.insert(channel.begin(), loop.end() - margin, loop.end());
        channel.insert(channel.end(), loop.begin(), loop.begin() + margin);
    }
    Limit(audio, ceiling);
    for (Samples& channel : audio) channel = Samples(channel.begin() + margin, channel.end() - margin);
}

}  // namespace

Audio MixDown(const Score& score) {
    const Arrangement arrangement = Arrange(score);
    const std::size_t length = SampleCount(score.metre.TimeOf(arrangement.steps));
    Samples send(length + SampleCount(kLongestTail));
    Audio audio = {send, send};
    for (const Instrument& player : score.band) {
        if (!arrangement.notes.contains(player.name)) continue;
        const Samples track = Perform(player, arrangement.notes.at(player.name), score.metre);
        const double gain = Amplitude(player.mix.level) / LoudestRms(track, kLevelWindow);
        MixInto(audio[0], track, 0, gain * std::sqrt(1 - player.mix.pan));
        MixInto(audio[1], track, 0, gain * std::sqrt(1 + player.mix.pan));
        MixInto(send, track, 0, gain * player.mix.echo);
    }
    const Audio echo = Echo(send, score.metre.TimeOf(score.echoSteps), score.echoFeedback);
    for (std::size_t side = 0; side < audio.size(); ++side) MixInto(audio[side], echo[side], 0);
    RemoveRumble(audio);
    CloseLoop(audio, length);
    Scale(audio, Amplitude(kMusicRms) / Rms(audio));
    LimitLoop(audio, Amplitude(kMusicCeiling));
    return audio;
}

}  // namespace orvik::sound
