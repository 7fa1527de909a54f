/*
 * Makes the whole set of sounds in one run: renders the effects, mixes the five scores, writes
 * each to the output folder and then inspects them together. The verdict of Inspect becomes the
 * exit status, so a script can tell when a sound breaks its limits. An exception ends the run as a
 * failure too, with its message on the error stream.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "checks/inspection.h"
#include "effects/effect.h"
#include "files/sound_file.h"
#include "music/pieces.h"
#include "score/mixdown.h"

namespace orvik::sound {
namespace {

// Writes every effect and every piece into `folder`, and tells whether they keep their limits.
bool MakeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<SoundFile> effects;
    for (const Effect& effect : EffectBank()) {
        effects.push_back(WriteSoundFile(folder / effect.file, Render(effect)));
    }
    std::vector<SoundFile> music;
    for (const Score& score : {SpaceMusic(), DesertMusic(), CountryMusic(), WoodMusic(), MachineMusic()}) {
        music.push_back(WriteSoundFile(folder / score.file, MixDown(score)));
    }
    return Inspect(effects, music, std::cout);
}

}  // namespace
}  // namespace orvik::sound

int main(int argc, char** argv) {
    try {
        CLI::App app("Makes Orvik's sound effects and music, and measures them.");
        std::string folder;
        app.add_option("OUTPUT_DIR", folder, "The folder to write to")->required();
        // The macro returns from main itself when parsing fails or help is asked for.
        CLI11_PARSE(app, argc, argv);
        return orvik::sound::MakeSounds(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "orvik-sound: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
