#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/device.h"

namespace orvik {

// Plays effects and streams music through SDL_mixer. Without a sound device everything is silence, and so
// is a file that cannot be loaded.
class Mixer : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 512;  // 12 ms
    // No more of one effect sound at once, so a shower of coins neither distorts nor takes every channel.
    // Nor does an effect sound twice from the start of one buffer: copies in step are only louder, so a
    // column of coins taken at once rings as one coin.
    static constexpr int kVoicesPerEffect = 4;

    Mixer(std::filesystem::path assets, Console& console);
    ~Mixer() override;

    Sound LoadSound(std::string_view file) override;
    Sound LoadStream(std::string_view file) override;
    void Play(Sound effect, std::optional<Milliseconds> limit) override;
    void PlayLooped(Sound stream) override;
    void Stop(Sound sound) override;

    // Holds everything that is playing, or lets it go on.
    void SetPaused(bool paused);

    // How many buffers the sound card has been given so far.
    std::uint64_t BuffersMixed() const { return *mixed_; }

private:
    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Loaded {
        std::unique_ptr<Mix_Chunk, Deleter> effect;
        std::unique_ptr<Mix_Music, Deleter> stream;
        // The buffers mixed, as last counted once a voice of the effect had been started.
        std::optional<std::uint64_t> started_after;
    };

    Sound Keep(std::string_view file, Loaded loaded);
    const Loaded& Get(Sound sound) const { return loaded_.at(static_cast<std::size_t>(sound)); }
    std::vector<int> ChannelsPlaying(Sound effect) const;

    std::filesystem::path assets_;
    Console& console_;
    bool open_;
    // Counted by the audio thread as it finishes each buffer, where it looks for it even if the mixer moves.
    std::unique_ptr<std::atomic<std::uint64_t>> mixed_ = std::make_unique<std::atomic<std::uint64_t>>(0);
    std::vector<Loaded> loaded_;
    std::optional<Sound> streaming_;
};

}  // namespace orvik
