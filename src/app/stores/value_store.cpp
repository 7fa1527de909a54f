/*
 * Keeps one optional number in a JSON file named after the store. The constructor reads the file
 * and sets its other members aside as text, and Save puts them back beside the number.
 */
#include "app/stores/value_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace orvik {
namespace {

using Json = nlohmann::json;

constexpr char kValueKey[] = "money";

// With exceptions off, a syntax error gives a discarded value. That is no object, so it ends in
// the default table, as empty text does.
Json Decode(const std::string& text) {
    // Encoding recurses, so a damaged file must not be able to nest without bound.
    constexpr int kDeepest = 100;
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; };
    Json table = Json::parse(text, shallow, /*allow_exceptions=*/false);
    return table.is_object() ? table : Json{{"someDefaultValue", "Anything, can be tables too"}};
}

// Whole numbers are written without a fraction.
Json Encode(double value) {
    constexpr double kLargestExact = 0x1p53;
    // Below 2 to the power of 53 a double holds whole numbers exactly: 5.0 is written as 5, while
    // 2.5 stays as it is.
    if (value == std::floor(value) && std::abs(value) < kLargestExact)
        return static_cast<std::int64_t>(value);
    return value;
}

}  // namespace

ValueStore::ValueStore(Files& documents, std::string name) : documents_(&documents), name_(std::move(name)) {
    Json table = Decode(documents.Read(name_ + ".txt").value_or(""));
    // Indexing adds a null for a missing key, which leaves the number unset; the erase below
    // removes it again.
    if (const Json& value = table[kValueKey]; value.is_number() && std::isfinite(value.get<double>()))
        money_ = value.get<double>();
    table.erase(kValueKey);
    other_members_ = table.dump();
}

void ValueStore::Save() const {
    Json table = Decode(other_members_);
    if (money_) table[kValueKey] = Encode(*money_);
    documents_->Write(name_ + ".txt", table.dump());
}

}  // namespace orvik
