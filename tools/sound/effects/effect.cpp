#include "effects/effect.h"

#include "score/harmony.h"
#include "synth/studio.h"

namespace orvik::sound {
namespace {

// In dBFS: what the music, a shower of coins and a jump leave to an effect that sounds with them.
constexpr double kEffectCeiling = -10.5;

// MP3 smears a sharp attack a little way back in time; without room for that, the file would click.
constexpr Seconds kLeadIn = 4ms;
constexpr Seconds kFade = 8ms;

}  // namespace

Audio Render(const Effect& effect) {
    Audio audio(1);
    Samples& samples = audio.front();
    for (const Layer& layer : effect.layers) {
        Seconds start = kLeadIn + layer.start;
        for (const std::string& note : layer.notes) {
            MixInto(samples, PlayNote(layer.patch, ParsePitch(note), layer.hold), SampleCount(start));
            start += layer.spacing;
        }
    }
    RemoveRumble(audio);
    Scale(audio, Amplitude(effect.level) / LoudestRms(samples, kEffectWindow));
    Limit(audio, Amplitude(kEffectCeiling));
    FadeOut(samples, kFade);
    return audio;
}

}  // namespace orvik::sound
