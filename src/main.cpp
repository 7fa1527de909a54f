/*
 * Reads the scene and the screen size from the command line and plays the game with them. Play
 * builds the desktop, then the app on its device, then the scenes, and stays in the desktop's loop
 * until that returns. Standard exceptions from parsing or playing end in main as a message and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "host/desktop.h"
#include "host/screen_size.h"
#include "scenes.h"

namespace orvik {
namespace {

void Play(std::string_view first_scene, Size screen) {
    CheckSceneName(first_scene);
    // Declared before the app, which uses its device, and so destroyed after it.
    Desktop desktop("Orvik", screen, StageFor(screen));
    App app(desktop.GetDevice(), ConfiguredSettings(), screen, std::random_device()());
    AddScenes(app);
    app.Start(first_scene);
    desktop.Run(app.engine);
}

std::string HelpFooter() {
    std::string footer =
        "Click or touch to play. Space jumps, Down calls the hover board, Right shoots.\n\nScenes:";
    for (const std::string_view name : SceneNames()) footer.append("\n  ").append(name);
    return footer;
}

}  // namespace
}  // namespace orvik

int main(int argc, char** argv) {
    std::string scene(orvik::kFirstScene), size = "1136x640";
    CLI::App options("Orvik: five worlds, a hover board and a basement full of sneakers.");
    options.add_option("--scene", scene, "The scene to begin with")->type_name("NAME")->capture_default_str();
    options.add_option("--size", size, "The screen, in pixels")->type_name("WxH")->capture_default_str();
    options.footer(orvik::HelpFooter);
    try {
        options.parse(argc, argv);
        orvik::Play(scene, orvik::ParseScreenSize(size));
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing Success, which is also a std::exception, so this
        // handler has to come first.
        return options.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "orvik: " << error.what() << '\n';
        return 1;
    }
}
