#pragma once

#include <SDL_mixer.h>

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

private:
    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Loaded {
        std::unique_ptr<Mix_Chunk, Deleter> effect;
        std::unique_ptr<Mix_Music, Deleter> stream;
    };

    Sound Keep(std::string_view file, Loaded loaded);
    const Loaded& Get(Sound sound) const { return loaded_.at(static_cast<std::size_t>(sound)); }
    std::vector<int> ChannelsPlaying(Sound effect) const;

    std::filesystem::path assets_;
    Console& console_;
    bool open_;
    std::vector<Loaded> loaded_;
    std::optional<Sound> streaming_;
};

}  // namespace orvik
