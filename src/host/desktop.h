#pragma once

#include "engine/engine.h"
#include "host/console.h"
#include "host/file_saves.h"
#include "host/local_adverts.h"
#include "host/local_leaderboards.h"
#include "host/mixer.h"
#include "host/photo_folder.h"
#include "host/renderer.h"
#include "host/system_links.h"
#include "host/web_downloads.h"
#include "host/window.h"

namespace orvik {

// The desktop as the game's device: a window, the sound card, the user's folders, and stand-ins for the
// rest. Throws if there are no assets or no display.
class Desktop {
public:
    Desktop(const char* title, Size screen_pixels, const StageMetrics& stage);

    Device& GetDevice() { return device_; }

    // Feeds, steps and draws the engine in real time until the window is closed or the process is told to
    // end, and then sends the exit event. Without the focus the game is suspended.
    void Run(Engine& engine);
    // Draws one frame in the window.
    void Show(const Engine& engine);

private:
    void React(const SDL_Event& event, Engine& engine);
    void SetSuspended(bool suspended, Engine& engine);

    StandardErrorConsole console_;
    const std::filesystem::path assets_;
    Window window_;
    PictureFiles pictures_;
    Renderer renderer_;
    Mixer mixer_;
    SaveReport save_report_;
    FolderFiles documents_;
    FileSaves saves_;
    LocalAdverts adverts_;
    LocalLeaderboards leaderboards_;
    SystemLinks links_;
    WebDownloads downloads_;
    PhotoFolder photos_;
    Device device_;
    bool unfocused_ = false;  // a window that is restored without the focus sleeps on
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace orvik
