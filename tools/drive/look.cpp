/*
 * Describes the state of the game as JSON for the answers to commands. Status gives the base that
 * Look extends with stores, counts and objects, and an object's body is nested inside it. The JSON
 * type keeps keys in the order they are added, so the order of the statements is the order of the
 * output.
 */
#include "look.h"

#include <cmath>

#include "runner/tag.h"

namespace orvik {
namespace {

// Whole numbers are written without a fraction.
Json Number(double value) {
    // Below 2 to the power of 53 a whole double converts exactly: 640.0 becomes 640, while 0.5
    // stays as it is. Infinity equals its own floor, so it is the second test that keeps it from
    // the cast.
    if (value == std::floor(value) && std::abs(value) < 0x1p53) return static_cast<std::int64_t>(value);
    return value;
}

// A downloaded picture goes by its name, without its ever-changing folder.
std::string ShortName(const std::filesystem::path& file) {
    return file.is_absolute() ? file.filename() : file;
}

Json Describe(const Body& body) {
    // The body's type is used as the index, so the names must keep the order of its enum.
    constexpr const char* kTypes[] = {"static", "kinematic", "dynamic"};
    return {{"type", kTypes[static_cast<int>(body.Type())]},
            {"sensor", body.IsSensor()},
            {"vx", Number(body.Velocity().x)},
            {"vy", Number(body.Velocity().y)}};
}

Json Describe(const DisplayObject& object) {
    const Box box = object.Bounds();
    Json json{{"kind", "rect"},
              {"x", Number(box.centre.x)},
              {"y", Number(box.centre.y)},
              {"w", Number(box.size.width)},
              {"h", Number(box.size.height)},
              {"alpha", Number(object.Alpha())},
              {"visible", object.IsVisible()},
              {"xScale", Number(object.Scale().x)},
              {"yScale", Number(object.Scale().y)},
              {"rotation", Number(object.Get(Property::Rotation))}};
    // The checks go from the general to the particular: a sprite with a file is first called an
    // image, then renamed. update overwrites `kind` in place, so it stays the first key.
    if (!FileOf(object).empty()) json.update({{"kind", "image"}, {"file", ShortName(FileOf(object))}});
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        json.update(
            {{"kind", "sprite"}, {"sequence", sprite->CurrentSequence().name}, {"frame", sprite->Frame()}});
    if (const auto* text = dynamic_cast<const Text*>(&object))
        json.update({{"kind", "text"}, {"text", text->GetText()}, {"size", Number(text->FontSize())}});
    if (object.GetTag() != Tag::None) json["tag"] = NameOf(object.GetTag());
    if (object.GetBody()) json["body"] = Describe(*object.GetBody());
    return json;
}

}  // namespace

Json Status(const Harness& game) {
    return {{"scene", game.SceneName()}, {"step", game.app.engine.Now().count()}};
}

Json Look(Harness& game) {
    Json json = Status(game);
    // A missing store is written as null, which sets it apart from one that holds 0.
    for (const ValueStore* store : game.app.stores.All())
        json["stores"][store->Name()] = store->IsMissing() ? Json() : Number(store->Get());
    json["timers"] = game.CurrentScene().TimerCount();
    json["tweens"] = game.CurrentScene().TweenCount();
    json["bodies"] = game.CurrentScene().BodyCount();
    json["objects"] = Json::array();
    for (const auto& object : game.Objects()) json["objects"].push_back(Describe(*object));
    return json;
}

Json Describe(const Calls& calls) {
    Json list = Json::array();
    for (const Call& call : calls) {
        // An entry has one to three items; without a subject, the value comes second.
        Json& entry = list.emplace_back(Json::array({call.kind}));
        if (call.subject) entry.push_back(*call.subject);
        if (call.value) entry.push_back(Number(*call.value));
    }
    return {{"calls", list}};
}

}  // namespace orvik
