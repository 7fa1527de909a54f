/*
 * Notes what the game asks of its device, in order, as calls that a test can read. Saves, adverts
 * and scores are noted first and then passed to the local version underneath, so they still take
 * effect. A photo is noted only once it has been written.
 */
#include "support/recorders.h"

#include <iostream>

namespace orvik {

std::ostream& operator<<(std::ostream& out, const Call& call) {
    out << call.kind;
    // Absent parts are left out, so a save of 12 under \"best\" reads \"save best 12\".
    if (call.subject) out << ' ' << *call.subject;
    if (call.value) out << ' ' << *call.value;
    return out;
}

void RecordedConsole::Print(std::string_view line) {
    lines.emplace_back(line);
    if (echo_) std::cerr << line << '\n';
}

Sound RecordedAudio::LoadSound(std::string_view file) {
    // A missing file is only reported; the sound still gets its number, so the game can go on.
    if (!std::filesystem::exists(assets_ / file))
        console_.Print("Cannot load the sound " + std::string(file));
    files_.emplace_back(file);
    // The number is the place in `files_`, which Record uses to find the name again. One that was
    // never given out makes `at` throw.
    return static_cast<Sound>(files_.size() - 1);
}

void RecordedAudio::Record(const char* kind, Sound sound) {
    calls_.push_back({kind, files_.at(static_cast<std::size_t>(sound))});
}

void RecordedSaves::WriteSave(std::string_view name, double value) {
    calls_.push_back({"save", std::string(name), value});
    FileSaves::WriteSave(name, value);
}

void RecordedAdverts::Load(AdKind kind, std::string_view unit) {
    calls_.push_back({"ad-load", NameOf(kind)});
    LocalAdverts::Load(kind, unit);
}

void RecordedAdverts::Show(AdKind kind, std::string_view unit, Vec2 top_left) {
    calls_.push_back({"ad-show", NameOf(kind)});
    LocalAdverts::Show(kind, unit, top_left);
}

void RecordedAdverts::Hide() {
    calls_.push_back({"ad-hide"});
    LocalAdverts::Hide();
}

void RecordedLeaderboards::SetHighScore(std::string_view category, double value) {
    calls_.push_back({"score", std::string(category), value});
    LocalLeaderboards::SetHighScore(category, value);
}

bool RecordedPhotos::Save(const DrawList& list, Box region) {
    const auto file = Write(list, region);
    if (file) calls_.push_back({"photo", file->string()});
    return file.has_value();
}

}  // namespace orvik
