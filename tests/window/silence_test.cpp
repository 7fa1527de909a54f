#include <gmock/gmock.h>

#include <fstream>

#include "window/real_game.h"

namespace orvik {
namespace {

// The sound library is given a setup without a single card, so that the machine's own cannot answer.
TEST(NoSoundCard, TheGameSaysInOneLineThatItPlaysInSilence) {
    const VirtualDesktop desktop;
    const TemporaryFolder data_home, setup;
    const std::filesystem::path cards = setup.Path() / "asound.conf";
    std::ofstream{cards};
    Process game(
        desktop.Here({"XDG_DATA_HOME=" + data_home.Path().string(), "SDL_AUDIODRIVER=alsa",
                      "ALSA_CONFIG_PATH=" + cards.string(), BuiltProgram("orvik"), "--scene", "menu"}));
    // Its window has been there since before the sound was tried.
    ASSERT_TRUE(Eventually([&] { return game.Errors().find('\n') != std::string::npos; })) << game.Errors();
    ASSERT_TRUE(Eventually([&] { return desktop.Run({"wmctrl", "-F", "-c", "Orvik"}); }));
    EXPECT_EQ(game.Status(), 0);
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("Playing without sound: [^\n]*\n"));
}

}  // namespace
}  // namespace orvik
