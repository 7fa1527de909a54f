#pragma once

#include <iosfwd>
#include <vector>

#include "host/file_saves.h"
#include "host/local_adverts.h"
#include "host/local_leaderboards.h"
#include "host/photo_folder.h"

// The device's services as the harness has them: each notes what it is asked, and those that need no
// hardware then do what they do in the real game.
namespace orvik {

// One thing that the game asked of the device, such as {"sound", "jump.wav"} or {"score", "enemy", 3}.
struct Call {
    std::string kind;
    std::optional<std::string> subject;
    std::optional<double> value;

    bool operator==(const Call&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Call& call);

using Calls = std::vector<Call>;

class RecordedConsole : public Console {
public:
    explicit RecordedConsole(bool echo) : echo_(echo) {}

    void Print(std::string_view line) override;

    std::vector<std::string> lines;

private:
    bool echo_;
};

// Plays nothing, but reports a file that is not there.
class RecordedAudio : public Audio {
public:
    RecordedAudio(Calls& calls, std::filesystem::path assets, Console& console)
        : calls_(calls), assets_(std::move(assets)), console_(console) {}

    Sound LoadSound(std::string_view file) override;
    Sound LoadStream(std::string_view file) override { return LoadSound(file); }
    void Play(Sound effect, std::optional<Milliseconds>) override { Record("sound", effect); }
    void PlayLooped(Sound stream) override { Record("music", stream); }
    void Stop(Sound sound) override { Record("stop", sound); }

private:
    void Record(const char* kind, Sound sound);

    Calls& calls_;
    std::filesystem::path assets_;
    Console& console_;
    std::vector<std::string> files_;
};

class RecordedSaves : public FileSaves {
public:
    RecordedSaves(Calls& calls, std::filesystem::path folder, SaveReport* report)
        : FileSaves(std::move(folder), report), calls_(calls) {}

    void WriteSave(std::string_view name, double value) override;

private:
    Calls& calls_;
};

class RecordedAdverts : public LocalAdverts {
public:
    RecordedAdverts(Calls& calls, Pictures& pictures, const StageMetrics& stage)
        : LocalAdverts(pictures, stage), calls_(calls) {}

    void Load(AdKind kind, std::string_view unit) override;
    void Show(AdKind kind, std::string_view unit, Vec2 top_left) override;
    void Hide() override;

private:
    Calls& calls_;
};

class RecordedLeaderboards : public LocalLeaderboards {
public:
    RecordedLeaderboards(Calls& calls, Files& documents) : LocalLeaderboards(documents), calls_(calls) {}

    void SetHighScore(std::string_view category, double value) override;

private:
    Calls& calls_;
};

// Notes only the photos that were written.
class RecordedPhotos : public PhotoFolder {
public:
    RecordedPhotos(Calls& calls, std::filesystem::path folder, PictureFiles& pictures)
        : PhotoFolder(std::move(folder), pictures), calls_(calls) {}

    bool Save(const DrawList& list, Box region) override;

private:
    Calls& calls_;
};

// Opens nothing.
class RecordedLinks : public Links {
public:
    explicit RecordedLinks(Calls& calls) : calls_(calls) {}

    void Open(std::string_view url) override { calls_.push_back({"open", std::string(url)}); }

private:
    Calls& calls_;
};

}  // namespace orvik
