/*
 * Draws scenes into memory and compares the resulting pixels with expected colours. MakePicture
 * writes a PNG into a temporary folder, PictureFiles finds and decodes it, and Offscreen renders
 * the engine's current scene to a surface that ColorAt samples. The fixture's screen has the size
 * of the stage, so there a pixel is a stage unit; tests of zoom or window shape make their own
 * Offscreen. One test works out every pixel anew with Blend and UnitsOfPixels and compares the
 * whole picture.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <set>

#include "support/colors.h"
#include "support/sandbox.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Uint32 kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kOpaque = 0xff000000;
constexpr Size kStage{480, 320};
constexpr Vec2 kMiddle{240, 160};

Uint32 ColorAt(const SDL_Surface& surface, int x, int y) {
    // The alpha byte is dropped, so expected colours can be written as plain red, green and blue.
    return PixelRow(surface, y)[x] & ~kOpaque;
}

// Mixes one pixel into the colour below it, channel by channel. The weight is the layer's alpha
// times the pixel's own: 0.6 with a pixel alpha of 128 gives about 0.3, which turns full green
// over black into 77. The result has no alpha byte, as with ColorAt.
void Blend(Uint32 pixel, double alpha, Uint32& onto) {
    Uint32 mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |=
            std::lround(std::lerp(onto >> shift & 255, pixel >> shift & 255, alpha * (pixel >> 24) / 255))
            << shift;
    onto = mixed;
}

MATCHER_P(IsAbout, color, "") {
    return ColorDistance(arg, color) <= 3;
}

// Draws a bare engine's scenes with pictures that the test makes.
class Drawing : public testing::Test, public Sandbox {
protected:
    // The function gives each pixel as alpha, red, green and blue from the top byte down. A failed
    // save ends only this helper, not the test that called it.
    void MakePicture(const std::string& file, int width, int height, std::function<Uint32(int, int)> pixel) {
        const SdlPtr<SDL_Surface> surface = MakeSurface(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) PixelRow(*surface, y)[x] = pixel(x, y);
        ASSERT_EQ(IMG_SavePNG(surface.get(), (folder.Path() / file).c_str()), 0);
    }

    // The order of these four matters: the pictures are made from the folder and the console, and
    // the screen from the pictures.
    TemporaryFolder folder;
    RecordedConsole console{false};
    PictureFiles pictures{folder.Path(), 1, console};
    Offscreen screen{pictures, 480, 320};
};

TEST_F(Drawing, AFinerPictureIsUsedFromItsScaleOnAndHasTheSameSize) {
    for (const auto& [file, side] :
         {std::pair{"a.png", 10}, {"a@2x.png", 20}, {"a@4x.png", 40}, {"b.png", 10}, {"b@2x.png", 20}})
        MakePicture(file, side, side, [](int, int) { return kOpaque; });
    // The finest file whose scale is not above the asked one is used: 3.9 still takes the 20 pixel
    // file and 4 takes the 40 pixel one. Having no @4x file, "b.png" stays at 20. The reported
    // size is 10 by 10 throughout, so layout does not depend on the file chosen.
    const std::tuple<const char*, double, int> kFilesScalesAndPixels[] = {
        {"a.png", 1.9, 10}, {"a.png", 2, 20}, {"a.png", 3.9, 20}, {"a.png", 4, 40}, {"b.png", 4, 20}};
    for (const auto& [file, scale, pixels] : kFilesScalesAndPixels) {
        PictureFiles files(folder.Path(), scale, console);
        EXPECT_EQ(files.Decode(file)->w, pixels) << file << " at " << scale;
        EXPECT_EQ(files.SizeOf(file), (Size{10, 10}));
    }
}

TEST_F(Drawing, AMissingOrDamagedPictureIsOneConsoleLineAndAPlaceholder) {
    // The varied colours keep the file longer than 100 bytes, so that cutting it there loses
    // picture data.
    MakePicture("cut.png", 60, 60, [](int x, int y) { return kOpaque | x * y; });
    std::filesystem::resize_file(folder.Path() / "cut.png", 100);
    Root().AddImage("cut.png", {.size = Size{48, 48}, .at = {24, 24}});
    Root().AddSprite({"Run", {"lost.png", {48, 48}, 14}, {14}, 100ms}, {.at = {124, 24}});
    // The lost picture is asked for here and the scene is drawn twice, yet each file may give only
    // one console line.
    pictures.SizeOf("lost.png");
    screen.Draw(engine);

    const SDL_Surface& picture = screen.Draw(engine);
    // These are 2 pixels in from the left edges, at 0 and 100. Either height may show the
    // placeholder's magenta, so one of the two is enough.
    for (const int x : {2, 102})
        EXPECT_THAT((std::array{ColorAt(picture, x, 2), ColorAt(picture, x, 8)}),
                    testing::Contains(0xff00ff));
    EXPECT_THAT(console.lines, testing::UnorderedElementsAre(HasSubstr("cut.png"), HasSubstr("lost.png")));
}

TEST_F(Drawing, ASheetIsCutByItsFrameCountAndDrawnAtTheScenesSizeTintedAndMirrored) {
    MakePicture("sheet.png", 12, 4, [](int x, int) {
        // Each frame is 4 pixels wide. The middle one is white and then blue, and its neighbours
        // are green, so a wrong cut would show at once.
        return x / 4 != 1 ? kOpaque | kGreen : x < 6 ? ~0u : kOpaque | kBlue;
    });
    const auto sprite = Root().AddSprite({"Stand", {"sheet.png", {40, 20}, 3}, {2}, 100ms}, {.at = {30, 20}});
    const auto row = [this] {
        const SDL_Surface& picture = screen.Draw(engine);
        // The sprite is 40 wide about x = 30 and covers pixels 10 to 49; 9 and 50 are just outside
        // and must stay black.
        return std::array{ColorAt(picture, 9, 20), ColorAt(picture, 10, 20), ColorAt(picture, 49, 20),
                          ColorAt(picture, 50, 20)};
    };
    EXPECT_THAT(row(), ElementsAre(0, 0xffffff, kBlue, 0));
    sprite->SetColor({1, 0, 1});
    sprite->SetScale(-1, 1);
    // The tint removes green, which makes white magenta and leaves blue as it was. The mirroring
    // puts the blue half on the left.
    EXPECT_THAT(row(), ElementsAre(0, kBlue, kRed | kBlue, 0));
}

TEST_F(Drawing, ATurnedPictureOrRectangleTurnsClockwiseAboutItsMiddle) {
    MakePicture("halves.png", 20, 10, [](int x, int) { return kOpaque | (x < 10 ? kRed : kBlue); });
    const auto picture = Root().AddImage("halves.png", {.size = Size{40, 20}, .at = kMiddle});
    const auto rectangle = Root().AddRect({.size = {40, 4}, .at = {100, 100}, .color = {0, 1, 0}});
    struct Case {
        double degrees;
        Uint32 left, above, right, below;
    };
    const Case kCases[] = {{0, kRed, 0, kBlue, 0}, {90, 0, kRed, 0, kBlue}, {180, kBlue, 0, kRed, 0}};
    for (const auto& [degrees, left, above, right, below] : kCases) {
        picture->SetRotation(degrees);
        rectangle->SetRotation(degrees + 90);
        const SDL_Surface& shown = screen.Draw(engine);
        // The points lie 15 from the middle. The picture reaches 20 along its length but only 10
        // across, so just the two points along its length are coloured. At 90 degrees the red left
        // half has moved to the top, which is clockwise.
        EXPECT_THAT((std::array{ColorAt(shown, 225, 160), ColorAt(shown, 240, 145), ColorAt(shown, 255, 160),
                                ColorAt(shown, 240, 175)}),
                    ElementsAre(left, above, right, below))
            << degrees;
        const bool lying = degrees == 90;  // the rectangle, turned half round
        EXPECT_EQ(ColorAt(shown, 100, 85), lying ? 0 : kGreen) << degrees;
        EXPECT_EQ(ColorAt(shown, 85, 100), lying ? kGreen : 0) << degrees;
    }
}

TEST_F(Drawing, AWindowOfAnotherShapeGetsBlackBars) {
    Root().AddRect({.size = {2000, 2000}, .color = {1, 0, 0}});
    Offscreen wide(pictures, 1000, 480);
    const SDL_Surface& picture = wide.Draw(engine);
    // The stage fits the height at 480 / 320 = 1.5 and becomes 720 wide. That leaves (1000 - 720)
    // / 2 = 140 black pixels on each side, although the red rectangle is larger than the stage.
    EXPECT_THAT((std::array{ColorAt(picture, 139, 0), ColorAt(picture, 140, 0), ColorAt(picture, 859, 479),
                            ColorAt(picture, 860, 479)}),
                ElementsAre(0, kRed, kRed, 0));
}

TEST_F(Drawing, TheThreeEffectsWorkOnTheTwoFinishedPictures) {
    // Two rectangles cover the stage exactly. If an effect faded objects one by one instead of the
    // finished picture, the green one would shine through the one above it.
    const auto paint = [this](Color color) {
        Root().AddRect({.size = kStage, .at = kMiddle, .color = {0, 1, 0}});  // must never show through
        Root().AddRect({.size = kStage, .at = kMiddle, .color = color});
    };
    struct Case {
        Effect effect;
        int steps;
        Uint32 middle, edge;
    };
    // Steps are counted from the change, out of 24. After 6, a crossfade has a quarter of the
    // blue, 0x40, and three quarters of the red, 0xbf. A fade is then halfway to black, reaches it
    // at 12 and comes back with the new picture. In the middle of a flip the picture is too narrow
    // to reach x = 100, so the edge is black.
    const Case kCases[] = {
        {Effect::Crossfade, 0, kRed, kRed},
        {Effect::Crossfade, 6, 0xbf0040, 0xbf0040},
        {Effect::Fade, 6, 0x800000, 0x800000},
        {Effect::Fade, 12, 0, 0},
        {Effect::Fade, 18, 0x000080, 0x000080},
        {Effect::Flip, 8, 0xbf0000, 0},
        {Effect::Flip, 12, 0, 0},
        {Effect::Flip, 16, 0x0000bf, 0},
        {Effect::Flip, 24, kBlue, kBlue},
    };
    for (const auto& [effect, steps, middle, edge] : kCases) {
        SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(effect) << " after " << steps);
        paint({1, 0, 0});
        Current().ShowScene("second", effect);
        // This step makes the change, so the second paint goes into the new scene.
        Step();
        paint({0, 0, 1});
        Step(steps);
        const SDL_Surface& picture = screen.Draw(engine);
        EXPECT_THAT(ColorAt(picture, 240, 160), IsAbout(middle));
        EXPECT_THAT(ColorAt(picture, 100, 160), IsAbout(edge));
    }
}

// The first pixel of every stage unit along a screen's axis, at a zoom that need not be whole.
std::vector<int> UnitsOfPixels(int pixels, double zoom) {
    std::vector<int> units(pixels);
    // A unit starts at its position times the zoom, rounded to the nearest pixel. At a zoom of 1.5
    // the units start at pixels 0, 2, 3, 5 and 6, so the first six pixels belong to units 0, 0, 1,
    // 2, 2 and 3.
    for (int pixel = 0, unit = 0; pixel < pixels; ++pixel) {
        while (std::floor((unit + 1) * zoom + 0.5) <= pixel) ++unit;
        units[pixel] = unit;
    }
    return units;
}

TEST_F(Drawing, LeavingOutWhatCannotBeSeenChangesNoPixelAtAnyZoom) {
    // Two frames, each clear at the top, then half clear, then opaque but for a hole.
    constexpr int kWidth = 200, kHeight = 150;
    // Colours differ from texel to texel, so a picture that is cut or shifted wrongly does not go
    // unnoticed. The edge between half clear and opaque slopes, and the hole lies lower down, so
    // the opaque part is no simple rectangle.
    const auto layer = [](int x, int y) -> Uint32 {
        const Uint32 alpha = y < 35 || (x % kWidth / 40 == 1 && y / 30 == 3) ? 0 : y < 50 + x / 9 ? 128 : 255;
        return alpha << 24 | (x * 0x9e3779b1u + y * 0x85ebca6bu) >> 8;
    };
    MakePicture("layer.png", 2 * kWidth, kHeight, layer);

    // A fixed seed makes every run draw the same layers, so a failing round can be repeated.
    Random chance(1);
    const double kZooms[] = {1, 2, 3, 1.5, 2.25, 3.375};
    for (int round = 0; round < 24; ++round) {
        const double zoom = kZooms[round % std::size(kZooms)];
        const auto group = Root().AddGroup();
        struct Layer {
            SDL_Rect units;
            int block, frame;
            bool is_fill;
            double alpha;
        };
        std::vector<Layer> layers;
        for (int count = 0; count < 9; ++count) {
            // Each texel covers a square of 1 to 3 units, which makes layers from 200 by 150 up to
            // 600 by 450. Many overlap, and some reach past the stage or lie outside it.
            const int block = chance.Between(1, 3), frame = chance.Between(0, 1);
            const int left = chance.Between(-300, 400), top = chance.Between(-250, 250);
            const bool is_fill = chance.OneIn(4);
            const double alpha = chance.OneIn(4) ? 0.6 : 1;
            const Size size{1.0 * kWidth * block, 1.0 * kHeight * block};
            // Objects are placed by their middle, while the model below works from the top left
            // corner.
            const Vec2 at{left + size.width / 2, top + size.height / 2};
            if (is_fill)
                group->AddRect({.size = size, .at = at, .color = {0, 1, 0}, .alpha = alpha});
            else
                group->AddSprite({"Still", {"layer.png", size, 2}, {frame + 1}, 1s}, {at, alpha});
            layers.push_back({{left, top, kWidth * block, kHeight * block}, block, frame, is_fill, alpha});
        }

        // Every layer drawn whole: a picture's texels fall on whole stage units, and a rectangle's corner and
        // size are rounded apart.
        Offscreen zoomed(pictures, static_cast<int>(480 * zoom), static_cast<int>(320 * zoom));
        const SDL_Surface& picture = zoomed.Draw(engine);
        const std::vector<int> columns = UnitsOfPixels(picture.w, zoom),
                               rows = UnitsOfPixels(picture.h, zoom);
        const auto pixels = [zoom](int units) { return static_cast<int>(std::floor(units * zoom + 0.5)); };
        int worst = 0;
        for (int y = 0; y < picture.h; ++y)
            for (int x = 0; x < picture.w; ++x) {
                // Starts from black and lays the layers on in the order in which they were added,
                // back to front. Nothing is left out here, however well it is covered, which is
                // what makes this a check on the drawing.
                Uint32 plain = 0;
                for (const auto& [units, block, frame, is_fill, alpha] : layers) {
                    // A picture is looked up by stage unit and a rectangle by pixel. With blocks
                    // of 3, a unit 7 from the left edge falls on texel 7 / 3 = 2, which is column
                    // 202 of the sheet in the second frame.
                    const SDL_Point unit{columns[x], rows[y]};
                    const SDL_Rect area{pixels(units.x), pixels(units.y), pixels(units.w), pixels(units.h)};
                    const SDL_Point pixel{x, y};
                    if (is_fill && SDL_PointInRect(&pixel, &area))
                        Blend(kOpaque | kGreen, alpha, plain);
                    else if (!is_fill && SDL_PointInRect(&unit, &units))
                        Blend(layer(frame * kWidth + (unit.x - units.x) / block, (unit.y - units.y) / block),
                              alpha, plain);
                }
                worst = std::max(worst, ColorDistance(ColorAt(picture, x, y), plain));
            }
        EXPECT_LE(worst, 6) << "round " << round << ", zoom " << zoom;  // blending rounds down
        // The next round must start with an empty scene, since the model knows only its own nine
        // layers.
        group->Remove();
    }
}

TEST_F(Drawing, TranslucentPicturesSideBySideMeetWithoutASeamWhereverTheyAre) {
    MakePicture("tile.png", 37, 10, [](int, int) { return kOpaque | kRed; });
    const auto row = Root().AddGroup();
    // The tiles share the edge at 37. At half alpha, a pixel covered by both would be brighter
    // than 0x800000 and one covered by neither black, so an overlap or a gap adds a second colour
    // to the set.
    for (const double left : {0, 37})
        row->AddImage("tile.png", {.size = Size{37, 10}, .at = {left + 18.5, 100}, .alpha = 0.5});
    Offscreen wide(pictures, 1620, 1080);  // 3.375 pixels to the unit
    for (int tenth = 0; tenth < 10; ++tenth) {
        // Tenths of a unit are about a third of a pixel here, so the shared edge falls at
        // different places within a pixel.
        row->SetX(100 + tenth / 10.0);
        const SDL_Surface& picture = wide.Draw(engine);
        std::set<Uint32> colors;
        // From 101 to 174 units, the stretch that the two tiles cover in all ten positions, so
        // their outer edges stay out of the sample.
        for (int x = static_cast<int>(101 * 3.375) + 1; x < static_cast<int>(174 * 3.375); ++x)
            colors.insert(ColorAt(picture, x, 337));
        EXPECT_THAT(colors, ElementsAre(IsAbout(0x800000))) << "at " << 100 + tenth / 10.0;
    }
}

}  // namespace
}  // namespace orvik
