/*
 * Gives the tests a player who knows the rooms by heart. Places and prices are written out here
 * instead of being read from the game, so a wrong one in the game makes a test fail. The other
 * methods tap, wait, and filter what the harness sees down to worn pairs, Jed's words and visible
 * pictures.
 */
#include "basement/shopper.h"

namespace orvik {

// Takes pairs 1 to 30, five to a row: pair 7 is in column 1 of the second row, at 240, 121. Pair
// 30 has one place in both rooms and must be tested before the pairs above 20.
Vec2 Shopper::PlaceOf(int pair) {
    constexpr double kRowsOfRoom1[] = {61, 121, 174, 231};
    const int column = (pair - 1) % 5;
    if (pair == 30) return {75, 46};
    if (pair > 20) return {188.0 + 50 * column, pair > 25 ? 228.4 : 168.4};
    return {190.0 + 50 * column, kRowsOfRoom1[(pair - 1) / 5]};
}

int Shopper::PriceOf(int pair) {
    constexpr int kPrices[] = {0,     1000,  2000,  2500,  2000,  2500,  2500,  3000,  3500,  4000,
                               4000,  4500,  5000,  7000,  6000,  6000,  4000,  5000,  7000,  7000,
                               10000, 10000, 15000, 12000, 17000, 20000, 20000, 18000, 15000, 7000};
    return kPrices[pair - 1];
}

// An entry already in `saved` stays as it is, since emplace does not overwrite. Tests use this to
// make one pair the exception.
Saved Shopper::Owning(int last, Saved saved) {
    for (int pair = 2; pair <= last; ++pair) saved.emplace("shoe" + std::to_string(pair), 1);
    return saved;
}

void Shopper::TapDoor() {
    Tap(SceneName() == "basement" ? Vec2{100, 150} : Vec2{465, 100});
}

void Shopper::Choose(int pair) {
    TapPair(pair);
    Wait(500ms);
    TapText("Yes");
    WaitForRoom();
}

void Shopper::WaitForRoom() {
    StepUntil([this] { return !FindText("Loading...."); });
}

std::vector<int> Shopper::WornPairs() {
    std::vector<int> worn;
    // Pair 1 is worn at 0, so a new game wears it without any save.
    for (int pair = 1; pair <= 30; ++pair)
        if (app.stores.shoe[pair].Get() == (pair == 1 ? 0 : 2)) worn.push_back(pair);
    return worn;
}

std::vector<std::string> Shopper::JedSays() const {
    std::vector<std::string> texts = Texts();
    // The exit's arrow and the balance are on screen too, but are not Jed's words.
    std::erase_if(texts, [](const std::string& text) { return text == ">" || text.starts_with('$'); });
    return texts;
}

std::vector<Vec2> Shopper::Showing(std::string_view file) const {
    std::vector<Vec2> places;
    for (const auto& picture : Pictures(file))
        if (picture->Alpha() > 0) places.push_back(picture->Position());
    return places;
}

}  // namespace orvik
