#include "host/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "host/folder_files.h"
#include "host/folders.h"
#include "support/recorders.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public testing::Test {
protected:
    Mixer Open(const char* driver, const std::filesystem::path& folder = AssetsFolder()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return Mixer(folder, console);
    }

    // A whole piece of music as an effect: unlike the real ones, it cannot end while a test looks at it.
    static Sound LongEffect(Mixer& mixer) { return mixer.LoadSound("binary.mp3"); }

    static void TryEverything(Mixer& mixer, Sound effect, Sound stream) {
        mixer.Play(effect, 1s);
        mixer.PlayLooped(stream);
        mixer.SetPaused(true);
        mixer.Stop(effect);
        mixer.Stop(stream);
    }

    RecordedConsole console{false};
};

TEST_F(Sounds, AShowerOfOneEffectLeavesRoomForAnotherAndStopsAsOne) {
    Mixer mixer = Open("dummy");
    const Sound coin = LongEffect(mixer), jump = LongEffect(mixer);
    for (int count = 0; count < 60; ++count) mixer.Play(coin, {});
    mixer.Play(jump, {});
    EXPECT_EQ(Mix_Playing(-1), Mixer::kVoicesPerEffect + 1);
    mixer.Stop(coin);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Sounds, PausingHoldsEffectsAndMusicAndOnlyItsOwnStopEndsAStream) {
    Mixer mixer = Open("dummy");
    const Sound earlier = mixer.LoadStream("river.mp3"), later = mixer.LoadStream("musiclvl1.mp3");
    mixer.PlayLooped(earlier);
    mixer.PlayLooped(later);
    mixer.Play(LongEffect(mixer), {});
    for (const bool paused : {true, false}) {
        mixer.SetPaused(paused);
        EXPECT_EQ(Mix_Paused(-1), paused);
        EXPECT_EQ(Mix_PausedMusic(), paused);
    }
    mixer.Stop(earlier);
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer.Stop(later);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Sounds, AMissingOrDamagedFileIsAConsoleLineAndSilence) {
    const TemporaryFolder folder;
    FolderFiles(folder.Path()).Write("noise.mp3", std::string(5000, 'x'));
    Mixer mixer = Open("dummy", folder.Path());
    const Sound lost = mixer.LoadSound("lost.wav");
    TryEverything(mixer, lost, mixer.LoadStream("noise.mp3"));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("lost.wav"), HasSubstr("noise.mp3")));
}

TEST_F(Sounds, WithoutASoundDeviceEverythingIsSilence) {
    Mixer mixer = Open("none");
    TryEverything(mixer, mixer.LoadSound("jump.wav"), mixer.LoadStream("river.mp3"));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace orvik
