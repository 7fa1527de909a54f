/*
 * Plays the game on a device built from recorders, so that a test can touch it, step it and look
 * at the result. Construction lays out the saved files, builds the device part by part, then adds
 * the scenes and starts the app. Touches wait in the engine until a step delivers them. The
 * queries walk the current scene's tree afresh at each call, while the recorders share one list of
 * calls, which TakeCalls empties.
 */
#include "support/harness.h"

#include <SDL_image.h>

#include <climits>
#include <iomanip>
#include <sstream>
#include <utility>

#include "host/architecture.h"
#include "scenes.h"

namespace orvik {
namespace {

constexpr int kTappingFinger = INT_MIN;  // none that a caller would name

// Lays out the saved state that the game is to find.
std::filesystem::path Prepare(const std::filesystem::path& data, const HarnessOptions& options) {
    for (const auto& [name, value] : options.saved) {
        std::ostringstream text;
        // Seventeen digits bring any double back exactly. With the default of six, 1234567 would
        // be written as 1.23457e+06.
        text << std::setprecision(17) << "{\"money\": " << value << "}";
        FolderFiles(data).Write(name + ".txt", text.str());
    }
    for (const auto& [name, value] : options.bests) FileSaves(data / "saves").WriteSave(name, value);
    return data;
}

// Goes depth first in child order, putting a group's contents where the group stood. The list
// therefore stays back to front however deeply the groups are nested.
void Collect(const Group& group, std::vector<Handle<DisplayObject>>& objects) {
    for (const auto& child : group.Children()) {
        if (const auto* inner = dynamic_cast<const Group*>(&*child))
            Collect(*inner, objects);
        else
            objects.push_back(child);
    }
}

// Keeps the order of `objects`, which FindText needs to tell which text is frontmost.
std::vector<Handle<Text>> TextsShowing(const std::vector<Handle<DisplayObject>>& objects) {
    std::vector<Handle<Text>> texts;
    for (const auto& object : objects)
        if (auto text = std::dynamic_pointer_cast<Text>(object->shared_from_this());
            text && text->IsVisible() && text->Alpha() > kUnseenAlpha)
            texts.emplace_back(std::move(text));
    return texts;
}

}  // namespace

BuildSettings HarnessOptions::PlainSettings() {
    BuildSettings plain = ConfiguredSettings();
    plain.TargetStore = plain.BannerUnit = plain.InterstitialUnit = plain.WallpaperUrl = "";
    return plain;
}

HarnessOptions& HarnessOptions::WithAdverts() {
    settings.BannerUnit = "test-banner";
    settings.InterstitialUnit = "test-interstitial";
    return *this;
}

HarnessOptions& HarnessOptions::WithLeaderboards() {
    settings.TargetStore = kAppleStore;
    return *this;
}

// Members are set up in the order of their declaration, not of this list, and that order matters.
// `temporary_` has to come before `data_`, whose initializer fills it, and Prepare has to write
// the saved files before the app can look for them. The app is declared last, so it is also
// destroyed first, while the device parts that it uses still exist.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      data_(Prepare(options_.data.empty() ? temporary_.emplace().Path() : options_.data, options_)),
      console_(options_.echo_console),
      pictures_(AssetsFolder(), options_.screen.height / StageFor(options_.screen).AH, console_),
      audio_(calls_, AssetsFolder(), console_),
      save_report_(console_),
      documents_(data_, &save_report_),
      saves_(calls_, data_ / "saves", &save_report_),
      adverts_(calls_, pictures_, StageFor(options_.screen)),
      leaderboards_(calls_, documents_),
      links_(calls_),
      downloads_(options_.fetch_limits),
      photos_(calls_, data_ / "photos", pictures_),
      device_{Architecture(), console_,      pictures_, audio_,     documents_, saves_,
              adverts_,       leaderboards_, links_,    downloads_, photos_},
      app(device_, options_.settings, options_.screen, options_.seed) {
    CheckSceneName(options_.scene);
    AddScenes(app);
    app.Start(options_.scene);
}

void Harness::Step(std::int64_t steps) {
    while (steps-- > 0) app.engine.Step();
}

bool Harness::StepUntil(const std::function<bool()>& done, Milliseconds limit) {
    // `done` is asked before the limit is checked, so what comes true on the very last step still
    // counts. A limit of 3 steps asks up to 4 times; a limit of 0 asks once and runs nothing.
    for (Steps left = StepsUntil(limit); !done(); --left) {
        if (left == Steps::zero()) return false;
        Step();
    }
    return true;
}

// No step runs between the two touches, so the next one finds both waiting. They share a finger,
// which makes them one tap.
void Harness::QueueTap(Vec2 at) {
    Input({kTappingFinger, TouchPhase::Began, at});
    Input({kTappingFinger, TouchPhase::Ended, at});
}

void Harness::Tap(Vec2 at) {
    QueueTap(at);
    Step();
}

void Harness::TapText(std::string_view text) {
    const Handle<Text> found = FindText(text);
    if (!found) throw std::logic_error("\"" + std::string(text) + "\" is not showing in " + SceneName());
    // Only the point is passed on, so it is for the game to decide what receives the tap.
    Tap(found->Bounds().centre);
}

std::vector<Handle<DisplayObject>> Harness::Objects() const {
    std::vector<Handle<DisplayObject>> objects;
    Collect(CurrentScene().Root(), objects);
    // Comes second because these objects lie in front of the root's.
    Collect(CurrentScene().AboveRoot(), objects);
    return objects;
}

std::vector<Handle<DisplayObject>> Harness::Pictures(std::string_view file) const {
    std::vector<Handle<DisplayObject>> objects = Objects();
    std::erase_if(objects, [&](const auto& object) {
        // Every name starts with an empty `file`, so without the first test an empty argument
        // would also keep texts and other objects that have no file.
        return FileOf(*object).empty() || !FileOf(*object).starts_with(file);
    });
    return objects;
}

Handle<Text> Harness::FindText(std::string_view text) const {
    Handle<Text> frontmost;
    for (const Handle<Text>& showing : TextsShowing(Objects()))
        if (showing->GetText() == text) frontmost = showing;
    return frontmost;
}

std::vector<std::string> Harness::Texts() const {
    std::vector<std::string> texts;
    for (const Handle<Text>& showing : TextsShowing(Objects())) texts.push_back(showing->GetText());
    return texts;
}

Calls Harness::TakeCalls(std::string_view kind) {
    // The whole list is taken even when one kind is asked for. After a \"save\" and an
    // \"ad-show\", TakeCalls(\"save\") returns the first and drops the second, so a test that
    // needs both must take everything at once.
    Calls calls = std::exchange(calls_, {});
    std::erase_if(calls, [&](const Call& call) { return !kind.empty() && call.kind != kind; });
    return calls;
}

SDL_Surface& Harness::Draw() {
    // Made at the first drawing and then kept, so tests that never draw do without it.
    if (!offscreen_)
        offscreen_.emplace(pictures_, static_cast<int>(options_.screen.width),
                           static_cast<int>(options_.screen.height));
    DrawList overlay;
    adverts_.Draw(overlay);
    return offscreen_->Draw(app.engine, overlay);
}

void Harness::Shot(const std::filesystem::path& file) {
    // The converted copy is owned here, while the drawn surface stays with `offscreen_`. RGB24 has
    // no alpha channel, so the PNG is opaque.
    const SdlPtr<SDL_Surface> picture(SDL_ConvertSurfaceFormat(&Draw(), SDL_PIXELFORMAT_RGB24, 0));
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

std::string_view FileOf(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) return image->File();
    // A sprite's file follows the sequence that it is playing, so the answer can change from step
    // to step.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        return sprite->CurrentSequence().sheet.file;
    return {};
}

}  // namespace orvik
