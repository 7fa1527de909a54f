#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

// What the game asks of the device that it runs on. Listeners are called on the game's thread, between steps.
namespace orvik {

class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

// Lines for a developer; the player never sees them.
class Console : public Service {
public:
    virtual void Print(std::string_view line) = 0;
};

class Pictures : public Service {
public:
    // A picture's own size in stage units.
    virtual Size SizeOf(std::string_view file) = 0;
};

// A loaded effect or music stream. One that failed to load plays as silence.
enum class Sound : int {};

class Audio : public Service {
public:
    virtual Sound LoadSound(std::string_view file) = 0;
    virtual Sound LoadStream(std::string_view file) = 0;
    // Plays an effect once on a channel of its own, cut off at `limit`.
    virtual void Play(Sound effect, std::optional<Milliseconds> limit) = 0;
    // Plays a stream without end, in place of any other.
    virtual void PlayLooped(Sound stream) = 0;
    // Silences every channel that plays it.
    virtual void Stop(Sound sound) = 0;
};

// The files of one folder, by name.
class Files : public Service {
public:
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    // Replaces the file whole, or leaves it as it was and returns false.
    virtual bool Write(std::string_view name, std::string_view text) = 0;
};

// Keeps single values by name.
class SaveService : public Service {
public:
    static constexpr std::string_view kEmpty = "empty";

    virtual void WriteSave(std::string_view name, double value) = 0;
    // The value as text, or kEmpty if none was ever saved.
    virtual std::string ReadSave(std::string_view name) = 0;
};

enum class AdKind { Banner, Interstitial };

struct AdEvent {
    std::string response;
    bool is_error = false;
};

class Advertising : public Service {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual void Init(std::string_view provider, std::string_view unit, Listener listener) = 0;
    virtual void Load(AdKind kind, std::string_view unit) = 0;
    virtual void Show(AdKind kind, std::string_view unit, Vec2 top_left) = 0;
    virtual void Hide() = 0;
};

struct SignInEvent {
    std::string type;
    bool data = false;
};

class Leaderboards : public Service {
public:
    using Listener = std::function<void(const SignInEvent&)>;

    virtual void Init(Listener listener) = 0;
    virtual void SetHighScore(std::string_view category, double value) = 0;
};

// Hands web pages and prepared mail to the system's apps.
class Links : public Service {
public:
    virtual void Open(std::string_view url) = 0;
};

// A picture on its way from the web. Dropping it ends the transfer and removes the file.
class Download : public Service {
public:
    enum class State { Running, Failed, Arrived };

    virtual State GetState() const = 0;
    // Once the picture has arrived: the name to show it by.
    virtual std::string File() const = 0;
};

class Downloads : public Service {
public:
    // Returns at once. The picture is stored as `name` in a temporary folder.
    virtual std::unique_ptr<Download> FetchPicture(std::string_view url, std::string_view name) = 0;
};

class PhotoLibrary : public Service {
public:
    // Adds a photo of what `list` draws in a region of the stage, or nothing and returns false.
    virtual bool Save(const DrawList& list, Box region) = 0;
};

struct Device {
    std::string architecture;  // of the processor
    Console& console;
    Pictures& pictures;
    Audio& audio;
    Files& documents;
    SaveService& saves;
    Advertising& adverts;
    Leaderboards& leaderboards;
    Links& links;
    Downloads& downloads;
    PhotoLibrary& photos;
};

}  // namespace orvik
