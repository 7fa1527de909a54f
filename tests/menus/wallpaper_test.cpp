/*
 * The tests run the wallpaper screen against a small web server in the same process: the screen
 * asks for its picture, the test answers with bytes it has made up, and Settle steps the game
 * until a picture or a console line appears. A good reply must end in a picture that can be saved
 * as a photo, and a bad one in a single console line with the way back still open. Game time is
 * simulated while the download runs in real time, which is why the fetch limits are set for each
 * test. The server is made first, as the screen needs its address.
 */
#include <SDL_image.h>

#include <thread>

#include "menus/playing.h"
#include "menus/web_server.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Both are opaque, with alpha in the top byte, so that saved pixels can be compared as whole
// numbers.
constexpr Uint32 kOrange = 0xffff8000, kTeal = 0xff008080;
constexpr Vec2 kBack{30, 40}, kSave{240, 290};

// The bytes of a picture file of one colour.
std::string Picture(int width, int height, Uint32 color = kOrange, bool jpeg = false) {
    const SdlPtr<SDL_Surface> surface = MakeSurface(width, height);
    SDL_FillRect(surface.get(), nullptr, color);
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "picture";
    jpeg ? IMG_SaveJPG(surface.get(), file.c_str(), 90) : IMG_SavePNG(surface.get(), file.c_str());
    // The bytes are read before the temporary folder goes at the end of the function; value()
    // throws if the picture was not written.
    return FolderFiles(folder.Path()).Read("picture").value();
}

// Begins like a JPEG of 16 x 16, but its comment holds a drawing that is far too large.
std::string DisguisedDrawing() {
    using namespace std::string_literals;
    // Padded to 255 bytes, the drawing and the two length bytes make up the 257 that \x01\x01
    // announces. The s suffix keeps the zero bytes of the tail, where a plain literal would end at
    // the first of them.
    std::string drawing = R"(<svg width="5000" height="50"><rect width="9" height="9"/></svg>)";
    drawing.resize(255, ' ');
    return "\xff\xd8\xff\xfe\x01\x01" + drawing + "\xff\xc0\x00\x11\x08\x00\x10\x00\x10"s;
}

// No length is given, so the body lasts until the connection closes and can be of any size.
std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\n\r\n" + body;
}

// Closing the connection makes the client come back with a new one, so a test has to answer once
// more for the new address.
std::string Redirect(const std::string& url) {
    return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + url + "\r\n\r\n";
}

void ExpectPhoto(const fs::path& file, int width, int height, Uint32 color) {
    const SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << file;
    // A loaded file may have another pixel layout, and the colours can be compared only in the one
    // they are written in.
    const SdlPtr<SDL_Surface> photo(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0));
    ASSERT_EQ(std::pair(photo->w, photo->h), std::pair(width, height));
    // The rows are counted as one run of memory, which works because 32-bit rows have no padding
    // between them. Each pixel must match, so even a trace of a button would fail.
    EXPECT_EQ(std::count(PixelRow(*photo, 0), PixelRow(*photo, height), color), width * height);
}

// The wallpaper screen, fetching from `url`.
struct WallpaperScreen : Harness {
    explicit WallpaperScreen(const std::string& url, FetchLimits limits = {})
        : Harness({.scene = "wallpaper", .settings = {.WallpaperUrl = url}, .fetch_limits = limits}) {}

    // Plays on until the download has ended, one way or the other, and the fades after it.
    void Settle() {
        // A downloaded picture is known by the slash in its path. The loop has no limit of its own
        // and depends on the download ending; a picture or console line left from before would
        // stop it at once.
        while (Pictures("/").empty() && ConsoleLines().empty()) {
            Step();
            std::this_thread::yield();
        }
        Wait(1s);
    }

    // It leaves the screen for the menu at the end, to show that a failure does not block the way
    // back, so it has to be the last thing done with a screen.
    void ExpectFailure() {
        Settle();
        EXPECT_THAT(ConsoleLines(), ElementsAre("Network error - download failed"));
        EXPECT_TRUE(FindText("Please wait while the\nWallpaper Loads..."));
        EXPECT_FALSE(FindText("Save Image"));
        Tap(kBack);
        EXPECT_EQ(SceneName(), "menu");
    }

    fs::path Photo(int number) const {
        return DataFolder() / "photos" / ("orvik-" + std::to_string(number) + ".png");
    }
};

TEST(Wallpaper, ShowsThePictureAndSavesItOncePerMessageOverwritingNothing) {
    WebServer server;
    WallpaperScreen game(server.Url());
    EXPECT_THAT(server.Answer(Ok(Picture(200, 120))), testing::StartsWith("GET /wall.png "));
    game.Settle();
    EXPECT_THAT(game.Texts(), ElementsAre("Wallpaper", "<", "Save Image"));

    // The first name is taken by a file that is not even a picture, so the saves must go on to
    // numbers 2 and 3.
    FolderFiles photos(game.Photo(1).parent_path());
    photos.Write("orvik-1.png", "a holiday snap");
    game.Tap(kSave);
    game.Wait(1s);
    EXPECT_THAT(game.Texts(), Contains("Image Saved Please Check\nweekly for new wallpaper"));
    game.TapText("Dismiss");
    // Neither control may act while the message goes: a second save would add to the calls below,
    // and going back would leave nothing to save from.
    for (Steps step{}; step < 500ms; ++step) {
        game.QueueTap(kBack);
        game.Tap(kSave);
    }
    EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"photo", game.Photo(2)}, Call{"sound", "camera.wav"}));

    game.Tap(kSave);  // while the shade and "Dismiss" are still fading
    EXPECT_EQ(photos.Read("orvik-1.png"), "a holiday snap");
    // The photo has twice the download's width and height: 200 x 120 becomes 400 x 240.
    for (const int number : {2, 3}) ExpectPhoto(game.Photo(number), 400, 240, kOrange);
}

TEST(Wallpaper, ASaveThatFailsSaysNothingAndLocksNothing) {
    WebServer server;
    WallpaperScreen game(server.Url());
    server.Answer(Ok(Picture(200, 120)));
    game.Settle();
    // With a plain file of that name in the way, the folder for the photos cannot be made.
    FolderFiles(game.DataFolder()).Write("photos", "a file in the folder's way");
    game.Tap(kSave);
    game.Tap(kSave);
    game.Wait(1s);
    // One line for each tap shows that the first failure did not lock the button.
    EXPECT_EQ(game.ConsoleLines().size(), 2u);
    EXPECT_THAT(game.TakeCalls(), IsEmpty());
    EXPECT_FALSE(game.FindText("Dismiss"));
    game.Tap(kBack);
    EXPECT_EQ(game.SceneName(), "menu");
}

TEST(Wallpaper, AHugePictureLeavesTheControlsInSightButOutOfThePhoto) {
    WebServer server;
    WallpaperScreen game(server.Url());
    server.Answer(Ok(Picture(1000, 800)));
    game.Settle();
    // The last object is drawn on top, so the button stays visible over a picture that fills the
    // screen.
    EXPECT_EQ(game.Objects().back(), Handle<DisplayObject>(game.FindText("Save Image")));
    game.Tap(kSave);
    // Doubled, the picture would be 2000 x 1600, so the photo is cut to the screen's 960 x 640.
    ExpectPhoto(game.Photo(1), 960, 640, kOrange);
}

TEST(Wallpaper, EachVisitShowsItsOwnPictureFromAPrivateFolderThatGoesWithIt) {
    WebServer server;
    WallpaperScreen game(server.Url());
    server.Answer(Ok(Picture(200, 120, kOrange, true)));
    game.Settle();
    game.Draw();
    EXPECT_EQ(game.Pictures("/").at(0)->GetSize(), (Size{200, 120}));
    const fs::path folder = fs::path(FileOf(*game.Pictures("/").at(0))).parent_path();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    game.app.engine.ShowScene("wallpaper", Effect::Crossfade);
    game.Step();
    server.Answer(Redirect("/new.png"));
    server.Answer(Ok(Picture(90, 60, kTeal)));
    game.Settle();
    EXPECT_EQ(game.Pictures("/").at(0)->GetSize(), (Size{90, 60}));
    // This is the middle of the 960 x 640 screen; setting the top byte leaves alpha out of the
    // comparison.
    EXPECT_EQ(PixelRow(game.Draw(), 320)[480] | 0xff000000, kTeal);
    EXPECT_FALSE(fs::exists(folder));
}

TEST(Wallpaper, ABadReplyIsAFailedDownload) {
    constexpr std::size_t kMostBytes = 100'000;
    const std::string good = Picture(200, 120);
    // Several replies carry a good picture, so that the named fault alone can be what fails them.
    // Half a picture comes without a length, and decoding has to find it out; the one cut short
    // promises 9999 bytes and sends fewer.
    const std::pair<const char*, std::string> kReplies[] = {
        {"none", ""},
        {"an error status", "HTTP/1.1 404 Not Found\r\n\r\n" + good},
        {"no picture", Ok("<html>Welcome!</html>")},
        {"half a picture", Ok(good.substr(0, good.size() / 2))},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n" + good},
        {"too many bytes", Ok(good + std::string(kMostBytes, ' '))},
        {"too wide a PNG", Ok(Picture(5000, 1))},
        {"too tall a JPEG", Ok(Picture(1, 5000, kOrange, true))},
        {"another format in disguise", Ok(DisguisedDrawing())},
        {"a redirect to a file", Redirect("file://" + (AssetsFolder() / "bk.png").string())}};
    for (const auto& [fault, reply] : kReplies) {
        SCOPED_TRACE(fault);
        WebServer server;
        WallpaperScreen game(server.Url(), {.bytes = kMostBytes});
        server.Answer(reply);
        game.ExpectFailure();
    }
}

TEST(Wallpaper, SoIsABadAddressARefusalOrAStall) {
    // This server is gone by the end of the statement, so nothing listens at its address any more.
    const std::string refusing = WebServer().Url();
    for (const std::string& url :
         {std::string(), "file://" + (AssetsFolder() / "bk.png").string(), refusing}) {
        SCOPED_TRACE(url);
        WallpaperScreen(url).ExpectFailure();
    }
    const WebServer silent;
    // With an hour allowed in all, the 20ms without any data must be what ends the download.
    WallpaperScreen(silent.Url(), {.stall = 20ms, .time = 1h}).ExpectFailure();
}

TEST(Wallpaper, SoIsAPictureThatTakesTooLongToDecode) {
    for (const bool jpeg : {false, true}) {
        WebServer server;
        // No decoding fits into 0ms, so a perfectly good picture of either format has to fail.
        WallpaperScreen game(server.Url(), {.decoding = 0ms});
        server.Answer(Ok(Picture(200, 120, kOrange, jpeg)));
        game.ExpectFailure();
    }
}

// With an hour's patience, waiting for the server would hang the test.
TEST(Wallpaper, LeavingTheScreenOrTheGameDoesNotWaitForTheServer) {
    for (const bool by_the_menu : {true, false}) {
        WebServer server;
        WallpaperScreen game(server.Url(), {.stall = 1h, .time = 1h});
        // The connection is taken but not answered, so the download is certain to be under way
        // when the screen or the game is left.
        server.Accept();
        if (by_the_menu) game.Tap(kBack);
        game.Wait(1s);
        EXPECT_EQ(game.SceneName(), by_the_menu ? "menu" : "wallpaper");
        // A download given up on leaving is not reported as a failure. At the end of the pass the
        // game is destroyed before the server, so it cannot be a closing connection that lets it
        // finish.
        EXPECT_THAT(game.ConsoleLines(), IsEmpty());
    }
}

}  // namespace
}  // namespace orvik
