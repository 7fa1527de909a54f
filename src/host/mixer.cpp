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

}  // namespace

Mixer::Mixer(std::filesystem::path assets, Console& console)
    : assets_(std::move(assets)), console_(console), open_(OpenDevice()) {
    if (open_)
        Mix_AllocateChannels(kChannels);
    else
        console_.Print(std::string("Playing without sound: ") + Mix_GetError());
}

Mixer::~Mixer() {
    loaded_.clear();
    if (open_) Mix_CloseAudio();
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

void Mixer::Play(Sound effect, std::optional<Milliseconds> limit) {
    if (!Get(effect).effect || std::ssize(ChannelsPlaying(effect)) >= kVoicesPerEffect) return;
    Mix_PlayChannelTimed(-1, Get(effect).effect.get(), 0, limit ? static_cast<int>(limit->count()) : -1);
}

void Mixer::PlayLooped(Sound stream) {
    if (!Get(stream).stream) return;
    streaming_ = stream;
    Mix_PlayMusic(Get(stream).stream.get(), -1);
}

void Mixer::Stop(Sound sound) {
    if (sound == streaming_) Mix_HaltMusic();
    for (const int channel : ChannelsPlaying(sound)) Mix_HaltChannel(channel);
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
