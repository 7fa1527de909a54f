#pragma once

#include <map>

#include "app/app.h"
#include "host/folders.h"
#include "host/renderer.h"
#include "host/web_downloads.h"
#include "support/recorders.h"

namespace orvik {

struct HarnessOptions {
    std::string scene = "logo";
    std::map<std::string, double> saved;  // store values, written to their files before the game starts
    std::map<std::string, double> bests;  // the same for the save service
    std::uint64_t seed = 1;
    Size screen{960, 640};
    std::filesystem::path data;  // the documents folder; a fresh temporary one unless given
    BuildSettings settings = PlainSettings();
    FetchLimits fetch_limits;
    bool echo_console = false;

    // The build's settings, with no adverts, no leaderboards and no wallpaper to fetch from the web.
    static BuildSettings PlainSettings();
    HarnessOptions& WithAdverts();
    HarnessOptions& WithLeaderboards();
};

// The whole game without a window or a sound device. It runs the real start-up, is played by touches and
// steps, and tells what is shown, heard and saved.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});

    void Step(std::int64_t steps = 1);
    // Steps for as long as a timer of that delay takes.
    void Wait(Milliseconds time) { Step(StepsUntil(time).count()); }
    // Steps until `done` holds, for at most `limit`; tells whether it does.
    bool StepUntil(const std::function<bool()>& done, Milliseconds limit = 60s);

    // These two reach the game at the next step.
    void Input(const Touch& touch) { app.engine.Input(touch); }
    void QueueTap(Vec2 at);
    // Taps and runs the step that delivers it.
    void Tap(Vec2 at);
    // Taps the middle of a text that is showing. Throws if there is none.
    void TapText(std::string_view text);

    const std::string& SceneName() const { return app.engine.SceneName(); }
    Scene& CurrentScene() const { return *app.engine.CurrentScene(); }
    const StageMetrics& Stage() const { return app.engine.Stage(); }

    // The current scene's objects, back to front, without the groups.
    std::vector<Handle<DisplayObject>> Objects() const;
    // The images and sprites whose file's name begins like this, showing or not.
    std::vector<Handle<DisplayObject>> Pictures(std::string_view file) const;
    // The frontmost text that reads exactly so and can be seen; false if there is none.
    Handle<Text> FindText(std::string_view text) const;
    // Every text that can be seen, back to front.
    std::vector<std::string> Texts() const;

    // What was asked of the device since the last time, in order: everything, or only one kind of call.
    Calls TakeCalls(std::string_view kind = {});
    const std::vector<std::string>& ConsoleLines() const { return console_.lines; }
    const std::filesystem::path& DataFolder() const { return data_; }

    // Draws the screen with the game's own renderer. The picture is valid until the next call.
    SDL_Surface& Draw();
    // Throws if the PNG cannot be written.
    void Shot(const std::filesystem::path& file);

private:
    const HarnessOptions options_;
    std::optional<TemporaryFolder> temporary_;
    const std::filesystem::path data_;
    Calls calls_;
    RecordedConsole console_;
    PictureFiles pictures_;
    RecordedAudio audio_;
    SaveReport save_report_;
    FolderFiles documents_;
    RecordedSaves saves_;
    RecordedAdverts adverts_;
    RecordedLeaderboards leaderboards_;
    RecordedLinks links_;
    WebDownloads downloads_;
    RecordedPhotos photos_;
    Device device_;
    std::optional<Offscreen> offscreen_;

public:
    App app;
};

// The file that an image or a sprite shows; empty for any other object.
std::string_view FileOf(const DisplayObject& object);

}  // namespace orvik
