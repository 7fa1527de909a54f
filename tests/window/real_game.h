#pragma once

#include "support/harness.h"
#include "support/process.h"

namespace orvik {

// Asks again and again until `done` holds. The limit is only there to end a test that has failed.
bool Eventually(const std::function<bool()>& done);

// A desktop of the test's own: an X server without a monitor, and a window manager on it.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    // The command, made to run on this desktop and to know nothing of the user's.
    Process::Command Here(const Process::Command& command) const;
    // Runs a command to its end, and tells whether it succeeded.
    bool Run(const Process::Command& command) const { return Process(Here(command)).Status() == 0; }

private:
    TemporaryFolder home_;
    Process server_;
    std::string display_;
    std::optional<Process> manager_;
};

// The program `orvik` as a player has it, seen, heard and handled only from outside.
class RealGame {
public:
    static constexpr Size kScreen{480, 320};

    // Its saves go to the folder "orvik" in `data_home`. It is started by `within`, if that is given: a
    // command that runs the words that follow it.
    RealGame(const VirtualDesktop& desktop, const std::filesystem::path& data_home, const std::string& scene,
             const Process::Command& within = {});

    Process& Program() { return program_; }
    // Does to the window what one of xdotool's commands does, such as "windowminimize".
    void Handle(const std::string& action, const Process::Command& arguments = {}) const;
    void Resize(SDL_Point size);
    void Close() const;
    // In stage units.
    void Click(Vec2 at) const;
    void Press(const std::string& key) const;

    // Whether the window now looks as the twin would look in it, bars included.
    bool LooksLike(const Harness& twin) const;
    // Whether the sound card has been given the beginning of this file, alone or in a mix.
    bool HasPlayed(std::string_view file) const;

private:
    std::filesystem::path Recording() const { return scratch_.Path() / "sound.raw"; }

    const VirtualDesktop& desktop_;
    TemporaryFolder scratch_;
    SDL_Point window_{static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)};
    Process program_;
};

}  // namespace orvik
