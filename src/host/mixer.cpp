#include "host/mixer.h"

#include <SDL.h>
#include <dlfcn.h>

namespace orvik {
namespace {

constexpr int kChannels = 32;

// What the sound library under SDL does with its complaints once it is given this.
void DropLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
              const char* /*format*/, ...) {}

// That library writes a dozen lines of its own to the terminal when there is no sound card, before SDL gives
// up and says why in one; the game speaks for it instead. It is the library that SDL loads later by the same
// name, if it is there at all.
void SilenceTheSoundLibrary() {
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    using SetHandler = int (*)(decltype(&DropLine));
    if (const auto set_handler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set_handler(DropLine);
}

bool OpenDevice() {
    SilenceTheSoundLibrary();
    return Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, 2, Mixer::kBufferFrames, nullptr, 0) == 0;
}

// Runs on the audio thread, with the device locked, once a buffer is mixed.
void CountBuffer(void* mixed, Uint8* /*stream*/, int /*length*/) {
    ++*static_cast<std::atomic<std::uint64_t>*>(mixed);
}

}  // namespace

Mixer::Mixer(std::filesystem::path assets, Console& console)
    : assets_(std::move(assets)), console_(console), open_(OpenDevice()) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(CountBuffer, mixed_.get());
    } else {
        console_.Print(std::string("Playing without sound: ") + Mix_GetError());
    }
}

Mixer::~Mixer() {
    loaded_.clear();
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Sound Mixer::LoadSound(std::string_view file) {
    Loaded loaded;
    if (open_) loaded.effect.reset(Mix_LoadWAV((assets_ / file).c_str()));
    return Keep(file, std::move(loaded));
}

Sound Mixer::LoadStream(std::string_view file) {
    Loaded loaded;
    if (open_) loaded.stream.reset(Mix_LoadMUS((assets_ / file).c_str()));
    return Keep(file, std::move(loaded));
}

Sound Mixer::Keep(std::string_view file, Loaded loaded) {
    if (open_ && !loaded.effect && !loaded.stream)
        console_.Print("Cannot load the sound " + std::string(file) + ": " + Mix_GetError());
    loaded_.push_back(std::move(loaded));
    return static_cast<Sound>(loaded_.size() - 1);
}

// A voice starts with the first buffer mixed after it. The count is read once more after the start: had
// the audio thread finished a buffer meanwhile, the voice might start on the later one, and the later count
// keeps a second voice from joining it there. So two voices never start together; at worst, one that would
// start a buffer after the other is left out.
void Mixer::Play(Sound effect, std::optional<Milliseconds> limit) {
    Loaded& loaded = loaded_.at(static_cast<std::size_t>(effect));
    if (!loaded.effect || loaded.started_after == *mixed_ ||
        std::ssize(ChannelsPlaying(effect)) >= kVoicesPerEffect)
        return;
    if (Mix_PlayChannelTimed(-1, loaded.effect.get(), 0, limit ? static_cast<int>(limit->count()) : -1) >= 0)
        loaded.started_after = *mixed_;
}

void Mixer::PlayLooped(Sound stream) {
    if (!Get(stream).stream) return;
    streaming_ = stream;
    Mix_PlayMusic(Get(stream).stream.get(), -1);
}

void Mixer::Stop(Sound sound) {
    if (sound == streaming_) Mix_HaltMusic();
    for (const int channel : ChannelsPlaying(sound)) Mix_HaltChannel(channel);
    loaded_.at(static_cast<std::size_t>(sound)).started_after.reset();
}

void Mixer::SetPaused(bool paused) {
    if (!open_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

std::vector<int> Mixer::ChannelsPlaying(Sound effect) const {
    std::vector<int> channels;
    const Mix_Chunk* chunk = Get(effect).effect.get();
    for (int channel = 0; chunk && channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) channels.push_back(channel);
    return channels;
}

}  // namespace orvik
