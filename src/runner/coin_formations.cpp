/*
 * Builds the shapes in which coins appear, as offsets from a common base point. Each shape
 * function chains strokes on a Figure, which just appends, so the order of the strokes is the
 * order of the coins. CoinOffsets picks the function by number and returns a copy of its list. Y
 * grows downwards: a negative y lies above the base.
 */
#include "runner/coin_formations.h"

#include <array>
#include <string_view>

#include "app/config.h"

namespace orvik {
namespace {

constexpr double kSpacing = 15;

// Collects the places of coins, stroke by stroke.
class Figure {
public:
    Figure& At(std::initializer_list<Vec2> places) {
        coins_.insert(coins_.end(), places);
        return *this;
    }
    Figure& Line(Vec2 first, Vec2 step, int count) {
        for (int i = 0; i < count; ++i) coins_.push_back(first + step * i);
        return *this;
    }
    // From one x to the other, leftwards if need be.
    Figure& Row(double y, double from, double to) {
        // The cast drops any remainder, and both ends get a coin: 300 to 270 is -2 gaps, hence 3
        // coins at 300, 285 and 270.
        const int gaps = static_cast<int>((to - from) / kSpacing);
        return Line({from, y}, {gaps < 0 ? -kSpacing : kSpacing, 0}, std::abs(gaps) + 1);
    }
    Figure& Moved(Vec2 by) {
        for (Vec2& coin : coins_) coin = coin + by;
        return *this;
    }

    const std::vector<Vec2>& Coins() const { return coins_; }

private:
    std::vector<Vec2> coins_;
};

Figure Name() {
    // clang-format off
    constexpr std::array<std::string_view, 5> kRows{
        " oo  ooo  o   o ooo o  o",
        "o  o o  o o   o  o  o o ",
        "o  o ooo  o   o  o  oo  ",
        "o  o o o   o o   o  o o ",
        " oo  o  o   o   ooo o  o"};
    // clang-format on
    Figure figure;
    // Column by column, so that the coins run from left to right. The first row sets the width for
    // all, so the strings must be equally long.
    for (std::size_t column = 0; column < kRows[0].size(); ++column)
        for (std::size_t row = 0; row < kRows.size(); ++row)
            if (kRows[row][column] != ' ') figure.At({{column * kSpacing, row * kSpacing}});
    return figure.Moved({150, 30});
}

Figure Board() {
    Figure figure;
    for (const double y : {30, 45, 60, 75, 90}) figure.Row(y, 150, 285);
    return figure;
}

Figure NumberFive() {
    return Figure()
        .Row(30, 270, 315)
        .At({{270, 45}})
        .Row(60, 270, 300)
        .At({{315, 75}, {315, 90}})
        .Row(105, 300, 270);
}

Figure Arrow() {
    Figure figure = Figure().Row(90, 225, 315);
    for (const double tip : {330, 345, 360})
        figure.Line({tip, 90}, {-10, 15}, 4).Line({tip - 10, 75}, {-10, -15}, 3);
    return figure.Row(105, 225, 300).Row(75, 225, 300);
}

// A triangle with a bar across it, about the middle of the stage. `way` is -1 for one that points up and 1
// for one that points down.
Figure Triangle(double way) {
    // With `way` -1 the bar lies at y -45, where the slanted sides already have coins at x -30 and
    // 30, so it skips those two. The left side's sixth coin is the apex {0, -90}; the right side
    // needs only five.
    const double bar = 45 * way;
    return Figure()
        .Row(0, 0, 60)
        .Row(0, -15, -60)
        .Line({-50, 15 * way}, {10, 15 * way}, 6)
        .Line({50, 15 * way}, {-10, 15 * way}, 5)
        .At({{0, bar}})
        .At({{-15 * way, bar}, {-45 * way, bar}, {-60 * way, bar}})
        .At({{15 * way, bar}, {45 * way, bar}, {60 * way, bar}})
        .Moved({kContent.width / 2, kContent.height / 2});
}

Figure AirSymbol() {
    return Triangle(-1);
}

Figure EarthSymbol() {
    return Triangle(1);
}

Figure Saucers() {
    Figure figure;
    for (const auto [x, y] : {Vec2{140, 30}, Vec2{305, 110}})
        figure.Row(y, x, x + 135).Row(y + 15, x, x + 150).At({{x - 15, y + 15}}).Row(y + 30, x, x + 135);
    return figure;
}

Figure Snake() {
    Figure figure = Figure().Row(30, 270, 315);
    // Each wave is 170 wide: the first ends at x 485, and the next begins at 495.
    for (const double x : {325, 495})
        figure.Line({x, 15}, {10, -15}, 4)
            .Row(-30, x + 45, x + 75)
            .Line({x + 85, -15}, {10, 15}, 4)
            .Row(30, x + 130, x + 160);
    return figure;
}

Figure Arrows() {
    Figure figure = Figure().Row(30, 270, 330);
    for (const double tip : {405, 420, 435, 480, 495, 510, 555, 570, 585})
        figure.Line({tip, 30}, {-10, -15}, 3).Line({tip - 10, 45}, {-10, 15}, 2);
    return figure;
}

Figure Pentagon() {
    return Figure()
        .Row(30, 270, 315)
        .Row(30, 255, 225)
        .Line({215, 15}, {-10, -15}, 5)
        .Line({190, -55}, {15, -10}, 5)
        .At({{270, -105}})
        .Line({290, -95}, {15, 10}, 5)
        .Line({325, 15}, {10, -15}, 5);
}

}  // namespace

std::vector<Vec2> CoinOffsets(int formation) {
    constexpr std::array<Figure (*)(), kFormationCount> kFigures{
        Name, Board, NumberFive, Arrow, AirSymbol, EarthSymbol, Saucers, Snake, Arrows, Pentagon, Pentagon};
    // Formations 10 and 11 share a shape. A number outside 1 to 11 makes `at` throw.
    return kFigures.at(formation - 1)().Coins();
}

}  // namespace orvik
