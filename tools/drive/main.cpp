/*
 * Reads the options, builds one Harness and feeds it commands from standard input until that ends.
 * The same game lives through the whole run, so each command starts from the state the last one
 * left.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "commands.h"
#include "host/screen_size.h"

int main(int argc, char** argv) {
    using namespace orvik;
    HarnessOptions setup{.settings = ConfiguredSettings(), .echo_console = true};
    std::string size = "960x640";
    CLI::App options("Runs Orvik without a window: one command a line, one line of JSON for each.");
    options.add_option("--scene", setup.scene, "The scene to begin with")->capture_default_str();
    options.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    options.add_option("--data", setup.data, "The documents folder; a fresh temporary one unless given");
    options.add_option("--seed", setup.seed, "The seed of all chance")->capture_default_str();
    options.add_option("--store", setup.settings.TargetStore,
                       "The app store; 'apple' signs in to the leaderboards");
    options.add_option("--wallpaper-url", setup.settings.WallpaperUrl, "Where the wallpaper comes from")
        ->capture_default_str();
    options.add_flag_callback(
        "--ads", [&] { setup.WithAdverts(); }, "Set the adverts up");

    std::signal(SIGXFSZ, SIG_IGN);  // as in the game, a file that may not grow is a failed save
    try {
        options.parse(argc, argv);
        setup.screen = ParseScreenSize(size);
        Harness game(setup);
        // Errors quote the input, so bytes that are not UTF-8 can reach dump; replacing them keeps
        // it from throwing and ending the session. endl flushes, so a program at the other end
        // gets each answer at once.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << Execute(game, line).dump(-1, ' ', false, Json::error_handler_t::replace)
                      << std::endl;
    } catch (const CLI::Success& help) {
        // A call for help arrives as an exception that is also a std::exception, so this catch
        // must come before the general one.
        return options.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "orvik-drive: " << error.what() << '\n';
        return 1;
    }
}
