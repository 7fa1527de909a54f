#include "host/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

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

    // Waits for the sound card to take a buffer more than it has now. The limit only ends a failed test.
    static void NextBuffer(const Mixer& mixer) {
        const std::uint64_t now = mixer.BuffersMixed();
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (mixer.BuffersMixed() == now) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the sound card takes no buffers";
            std::this_thread::yield();
        }
    }

    RecordedConsole console{false};
};

TEST_F(Sounds, AShowerOfOneEffectLeavesRoomForAnotherAndStopsAsOne) {
    Mixer mixer = Open("dummy");
    const Sound coin = LongEffect(mixer), jump = LongEffect(mixer);
    for (int count = 0; count < 60; ++count) {
        mixer.Play(coin, {});
        NextBuffer(mixer);
    }
    mixer.Play(jump, {});
    EXPECT_EQ(Mix_Playing(-1), Mixer::kVoicesPerEffect + 1);
    mixer.Stop(coin);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// Four coins taken in one step would start together, and only be one coin four times as loud.
TEST_F(Sounds, AnEffectAskedForAgainBeforeTheNextBufferStartsOnceAndAfterItAgain) {
    Mixer mixer = Open("dummy");
    const Sound coin = LongEffect(mixer), jump = LongEffect(mixer);
    const std::uint64_t before = mixer.BuffersMixed();
    for (int count = 0; count < 4; ++count) mixer.Play(coin, {});
    mixer.Play(jump, {});
    // The sound card may have taken a buffer meanwhile, and the next coin have started on the next one.
    EXPECT_LE(Mix_Playing(-1), 2 + static_cast<int>(mixer.BuffersMixed() - before));
    const int column = Mix_Playing(-1);

    NextBuffer(mixer);
    mixer.Play(coin, {});
    EXPECT_EQ(Mix_Playing(-1), column + 1);

    mixer.Stop(coin);
    mixer.Play(coin, {});
    EXPECT_EQ(Mix_Playing(-1), 2);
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
