/*
 * Runs the built program under Xvfb and openbox, and works it with command-line tools. The
 * VirtualDesktop must outlive the RealGame, which keeps a reference to it. What the game shows and
 * plays is judged from a window dump, set against a twin drawn in software, and from a recording
 * of its sound. The game is another process, so the result of an action has to be awaited, for
 * which Eventually is there.
 */
#include "window/real_game.h"

#include <csignal>
#include <cstring>
#include <thread>

#include "host/viewport.h"
#include "support/colors.h"
#include "window/recording.h"

namespace orvik {
namespace {

constexpr char kTitle[] = "Orvik";

// What xwd writes: a header of big-endian words, a colour table, and at the end the rows of pixels.
SdlPtr<SDL_Surface> FromWindowDump(const std::string& dump) {
    enum Word { kWidth = 4, kHeight = 5, kBitsPerPixel = 11, kBytesPerRow = 12 };
    // The bytes are copied, as they need not be aligned for a Uint32. Word 4 is bytes 16 to 19. A
    // dump that ends too soon makes at() throw.
    const auto header = [&dump](Word index) {
        Uint32 word = 0;
        std::memcpy(&word, &dump.at(index * sizeof word), sizeof word);
        return static_cast<int>(SDL_SwapBE32(word));
    };
    SdlPtr<SDL_Surface> picture = MakeSurface(header(kWidth), header(kHeight));
    // Counting from the end skips the header and the colour table, whatever their lengths. With
    // 320 rows of 1920 bytes the pixels begin 614400 bytes before the end.
    const char* rows = &dump.at(dump.size() - header(kHeight) * header(kBytesPerRow));
    SDL_ConvertPixels(picture->w, picture->h,
                      header(kBitsPerPixel) == 24 ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_RGB888, rows,
                      header(kBytesPerRow), kPixelFormat, picture->pixels, picture->pitch);
    return picture;
}

// A graphics card rounds a little differently from the software renderer.
bool AreAlike(const SDL_Surface& a, const SDL_Surface& b) {
    // One pixel in a thousand may be more than 8 shades off. A window of 480 by 320 has 153600
    // pixels, so 153 odd ones pass and 154 do not.
    constexpr int kShades = 8, kOddPixelsInAThousand = 1;
    if (a.w != b.w || a.h != b.h) return false;
    int odd = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) odd += ColorDistance(PixelRow(a, y)[x], PixelRow(b, y)[x]) > kShades;
    return odd * 1000 <= a.w * a.h * kOddPixelsInAThousand;
}

Process::Command Joined(Process::Command words, const Process::Command& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLimit = 180s;
    constexpr auto kBetweenLooks = 50ms;
    // The condition is asked before the clock, so what already holds costs no waiting.
    for (const auto end = Clock::now() + kLimit; !done(); std::this_thread::sleep_for(kBetweenLooks))
        if (Clock::now() > end) return false;
    return true;
}

VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x960x24"}) {
    // The server picks a free display and writes its number and a newline. Waiting for the newline
    // makes sure that the number is whole.
    if (!Eventually([this] { return server_.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb does not start: " + server_.Errors());
    display_ = ":" + std::to_string(std::stoi(server_.Output()));

    // openbox runs the startup command once it is up, so the file tells that windows can now be
    // handled.
    const std::filesystem::path ready = home_.Path() / "ready";
    manager_.emplace(Here({"openbox", "--startup", "touch '" + ready.string() + "'"}));
    if (!Eventually([&] { return std::filesystem::exists(ready); }))
        throw std::runtime_error("openbox does not start: " + manager_->Errors());
}

// Asked kindly, the server clears its socket away.
VirtualDesktop::~VirtualDesktop() {
    server_.Signal(SIGTERM);
    server_.Status();
}

Process::Command VirtualDesktop::Here(const Process::Command& command) const {
    // After -i, env takes any NAME=value words in front of the command as settings, which is how
    // RealGame adds its own.
    Process::Command here{"env", "-i", "DISPLAY=" + display_, "HOME=" + home_.Path().string()};
    here.insert(here.end(), command.begin(), command.end());
    return here;
}

// The settings come first, then the words of within, then the program with its options. program_
// is declared last, since its command needs scratch_ and window_ to be ready.
RealGame::RealGame(const VirtualDesktop& desktop, const std::filesystem::path& data_home,
                   const std::string& scene, const Process::Command& within)
    : desktop_(desktop),
      program_(desktop.Here(Joined(Joined({"XDG_DATA_HOME=" + data_home.string(), "SDL_AUDIODRIVER=disk",
                                           "SDL_DISKAUDIOFILE=" + Recording().string()},
                                          within),
                                   {BuiltProgram("orvik"), "--scene", scene, "--size",
                                    std::to_string(window_.x) + "x" + std::to_string(window_.y)}))) {}

void RealGame::Handle(const std::string& action, const Process::Command& arguments) const {
    // The name is a pattern, so it is anchored to match the whole title. The action follows in the
    // same call and finds the window as %1.
    Process::Command command{"xdotool", "search", "--name", std::string("^") + kTitle + "$", action};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (!desktop_.Run(command))
        throw std::runtime_error(action + " failed; the game said: " + program_.Errors());
}

void RealGame::Resize(SDL_Point size) {
    // Click and LooksLike reckon with this size, so it has to follow the window.
    window_ = size;
    Handle("windowmove", {"%1", "0", "0"});
    Handle("windowsize", {"%1", std::to_string(size.x), std::to_string(size.y)});
}

void RealGame::Close() const {
    desktop_.Run({"wmctrl", "-F", "-c", kTitle});
}

void RealGame::Click(Vec2 at) const {
    const Viewport viewport(StageFor(kScreen), window_.x, window_.y);
    const Vec2 inside = at * viewport.Scale();
    // With a scale of 2 and an area that begins at x 100, a stage x of 30 becomes 160. The pointer
    // has to be there before the click below.
    Handle("mousemove", {"--window", "%1", WholeNumber(viewport.Area().x + inside.x),
                         WholeNumber(viewport.Area().y + inside.y)});
    desktop_.Run({"xdotool", "click", "1"});
}

void RealGame::Press(const std::string& key) const {
    desktop_.Run({"xdotool", "key", key});
}

bool RealGame::LooksLike(const Harness& twin) const {
    Process xwd(desktop_.Here({"xwd", "-silent", "-nobdrs", "-name", kTitle}));
    // A dump that fails, as when there is no window yet, counts as not alike, so a caller can
    // simply ask again.
    if (xwd.Status() != 0) return false;

    RecordedConsole console(true);
    PictureFiles pictures(AssetsFolder(), 1, console);
    Offscreen expected(pictures, window_.x, window_.y);
    return AreAlike(*FromWindowDump(xwd.Output()), expected.Draw(twin.app.engine));
}

bool RealGame::HasPlayed(std::string_view file) const {
    return IsInRecording(AssetsFolder() / file, Recording());
}

}  // namespace orvik
