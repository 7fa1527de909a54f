/*
 * Looks for pictures that are missing by drawing real frames and then reading the console. Some
 * tests walk through the scenes with a Viewer, which draws as new files turn up. Others bring rare
 * sheets or each pair of shoes onto the screen on purpose. The last one compares two characters of
 * the font, pixel by pixel.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/text.h"
#include "host/picture_files.h"
#include "runner/hero_sheets.h"
#include "runner/world1.h"
#include "scenes.h"
#include "support/test_player.h"
#include "vehicles/vehicles.h"
#include "whole_game/ways.h"
#include "worlds/worlds.h"

namespace orvik {
namespace {

// 3:2, 16:9 and 4:3.
constexpr Size kScreens[] = {{960, 640}, {1136, 640}, {1024, 768}};

// Watches a game. Whenever a picture comes into play for the first time, shown or not, its file is read and
// the screen is drawn. A picture or a sound that is missing leaves a line on the console.
class Viewer {
public:
    explicit Viewer(Harness& game) : game_(game) {}

    void Look() {
        // Only new file names cost a reading and a drawing, so Look may be called at every moment.
        // Several new ones in one look share a single drawing.
        const std::size_t known = seen_.size();
        for (const auto& picture : game_.Pictures("")) {
            const auto [file, is_new] = seen_.emplace(FileOf(*picture));
            if (is_new) game_.app.device.pictures.SizeOf(*file);
        }
        if (seen_.size() > known) game_.Draw();
    }

private:
    Harness& game_;
    std::set<std::string> seen_;
};

void ExpectNothingMissing(const Harness& game) {
    EXPECT_THAT(game.ConsoleLines(), testing::Each(testing::Not(testing::StartsWith("Cannot load"))));
}

bool IsBlank(const SDL_Surface& screen) {
    for (int y = 0; y < screen.h; ++y)
        for (int x = 0; x < screen.w; ++x)
            if (PixelRow(screen, y)[x] != PixelRow(screen, 0)[0]) return false;
    return true;
}

using Showing = testing::TestWithParam<std::string_view>;  // a scene's name

TEST_P(Showing, DrawsItWholeOnEveryShapeOfScreen) {
    for (const Size screen : kScreens) {
        SCOPED_TRACE(screen.width);
        Harness game({.scene = std::string(GetParam()), .screen = screen});
        Viewer viewer(game);
        game.Wait(400ms);
        bool drew_something = false;
        // The scene may end sooner, by itself or through MoveOn. The 400 is the bound for one that
        // does not.
        for (int moment = 0; moment < 400 && game.SceneName() == GetParam(); ++moment) {
            viewer.Look();
            // Once something has been seen, this line draws no more and leaves the drawing to the
            // viewer.
            drew_something = drew_something || !IsBlank(game.Draw());
            MoveOn(game);
        }
        EXPECT_TRUE(drew_something);
        ExpectNothingMissing(game);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Showing, testing::ValuesIn(SceneNames()));

// In a world the board is called and the gun fired whenever they answer.
TEST(Pictures, AllThatComesLaterInARunIsThere) {
    for (const std::string_view scene : SceneNames()) {
        if (!IsRun(scene)) continue;
        SCOPED_TRACE(scene);
        RunHarness game({.scene = std::string(scene), .screen = {480, 320}});
        Viewer viewer(game);
        TestPlayer player(game);
        // The goal moves on by 10 metres with the same player, so the viewer looks at each stop
        // until 2200 metres or the end of the run.
        for (int metres = 10; metres <= 2200 && player.PlayTo(metres).alive; metres += 10) {
            viewer.Look();
            // IsRun accepts "game" anywhere in a name, so a run whose name only contains it gets
            // this far and is left without taps.
            if (!scene.starts_with("game")) continue;
            game.QueueTap(RunHarness::kBoardControl);
            game.QueueTap(RunHarness::kGunControl);
        }
        ExpectNothingMissing(game);
    }
}

// No one run can be counted on to show these.
TEST(Pictures, TheSheetsOfDeathsAndVehiclesAreThere) {
    std::vector<Sequence> rare{Boom(), Dust()};
    // A kind without a shot sheet gives its walk twice, which costs only another sprite.
    for (const WorldSettings& world : {World1(), World2(), World3(), World4(), World5()})
        for (const EnemyKind& kind : world.EnemyKinds)
            rare.insert(rare.end(), {kind.walk, kind.shot.value_or(kind.walk)});
    for (const Vehicle& vehicle : AllVehicles()) rare.push_back(vehicle.gait.landed);

    // The sprites all lie at one spot, as the test asks only whether their files load.
    Harness game({.scene = "fake", .screen = {480, 320}});
    for (const Sequence& sequence : rare)
        game.CurrentScene().Root().AddSprite(sequence, {.at = game.Stage().Centre()});
    game.Draw();
    ExpectNothingMissing(game);
}

TEST(Pictures, EveryPairHasItsSheetsForRunningAndRiding) {
    RunHarness game({.screen = {480, 320}});
    for (int index = 0; index < kPairCount; ++index) {
        // The pair is set before the scene is shown anew, so that the new hero wears it. Pair 3
        // must run with RunningShoe/aj3.png and ride with Board/ajboard3.png.
        game.app.stores.shoeChange.Set(index);
        game.app.engine.ShowScene("game", Effect::Crossfade);
        game.Wait(500ms);
        EXPECT_EQ(FileOf(game.HeroSprite()), "RunningShoe/aj" + std::to_string(index) + ".png");
        game.Draw();
        game.CallBoard();
        game.Wait(2s);
        EXPECT_EQ(FileOf(game.HeroSprite()), "Board/ajboard" + std::to_string(index) + ".png");
        game.Draw();
    }
    ExpectNothingMissing(game);
}

// An empty purse shows "0C", which must not read as the letters "OC".
TEST(Pictures, TheFontsZeroIsNoO) {
    RecordedConsole console(false);
    PictureFiles pictures(AssetsFolder(), 1, console);
    const SdlPtr<SDL_Surface> font(
        SDL_ConvertSurfaceFormat(pictures.Decode(Emulogic).get(), kPixelFormat, 0));
    const int side = font->w / 16;
    // The font has 16 characters to a row, beginning with the space. The zero is number 48 - 32 =
    // 16, in row 1 and column 0, and the letter O is 79 - 32 = 47, in row 2 and column 15.
    const auto inked = [&](char character, int x, int y) {
        const int index = character - ' ';
        return PixelRow(*font, index / 16 * side + y)[index % 16 * side + x] >> 31 != 0;
    };
    int apart = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) apart += inked('0', x, y) != inked('O', x, y);
    // Six parts in 64 of the cell must differ. With a side of 16 that is 24 of 256 pixels.
    EXPECT_GE(apart, 6 * side * side / 64);
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace orvik
