/*
 * Finds the folders that the game reads and writes. Lookups ask SDL or the environment first and
 * fall back to fixed places, with HomeFolder as the base when a variable gives no absolute path.
 * TemporaryFolder makes a folder of its own and keeps it until it is destroyed.
 */
#include "host/folders.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, which is not absolute, so the callers' one test covers
// unset, empty and relative values alike.
fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

}  // namespace

fs::path AssetsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path beside = base ? base.get() : ".";
    // With an error code to fill, a candidate that cannot be examined counts as missing instead of
    // throwing.
    std::error_code unreadable;
    for (const fs::path& folder : {beside / "assets", beside / ORVIK_INSTALLED_ASSETS})
        if (fs::is_directory(folder, unreadable)) return folder;
    throw std::runtime_error("there is no assets folder in " + beside.string());
}

fs::path DocumentsFolder() {
    const fs::path data = FromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : HomeFolder() / ".local/share") / "orvik";
}

fs::path PicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=", kHome = "$HOME";
    const fs::path config = FromEnvironment("XDG_CONFIG_HOME");
    std::ifstream names((config.is_absolute() ? config : HomeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line, folder; std::getline(names, line);) {
        if (!line.starts_with(kKey)) continue;
        // Reading through std::quoted strips the quotes, so with the home at /home/me a quoted
        // $HOME/Art ends as /home/me/Art.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), HomeFolder());
        if (folder.starts_with('/')) return folder;
    }
    return HomeFolder() / "Pictures";
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the X's in place, so afterwards `pattern` holds the real name.
    std::string pattern = fs::absolute(fs::temp_directory_path()) / "orvik-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace orvik
