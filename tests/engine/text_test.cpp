/*
 * Checks how Text splits a string into rows, measures itself and places its glyphs, and how
 * WholeNumber prints a double. No engine is needed: GlyphCentres draws a text into a DrawList and
 * reads the middles back. A text without an anchor or position is centred on (0, 0), so the
 * expected coordinates lie around zero.
 */
#include "engine/text.h"

#include <gmock/gmock.h>

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::Field;

// The centres of the glyphs that a text draws.
std::vector<Vec2> GlyphCentres(const Text& text) {
    DrawList list;
    text.Draw(list);
    std::vector<Vec2> centres;
    for (const Quad& glyph : list) {
        EXPECT_EQ(glyph.size, (Size{text.FontSize(), text.FontSize()}));
        centres.push_back(glyph.place.at);
    }
    return centres;
}

TEST(Text, BreaksBetweenWordsAndAtLineEnds) {
    // At size 10 a width of 59 holds five characters, 50 units, but not six. A break at a space
    // drops the space, and a word that is too long is cut into fives.
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"", {""}},
        {"12345", {"12345"}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"ab cdef", {"ab", "cdef"}},
        {"sneakerhead", {"sneak", "erhea", "d"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
    };
    for (const auto& [text, rows] : kCases)
        EXPECT_EQ(Text(text, {.size = 10, .wrap_width = 59}).Rows(), rows);
}

TEST(Text, ACharacterIsAsWideAsTheFontSizeAndRowsAlignInTheirBlock) {
    const Text left("a c\nd", {.size = 8}), centred("a c\nd", {.size = 8, .align = Align::Centre});
    EXPECT_EQ(left.GetSize(), (Size{24, 20}));
    // The longest row has three characters, so the block runs from -12 to 12 and its first middle
    // is -12 + 4 = -8. The space at 0 draws nothing.
    EXPECT_THAT(GlyphCentres(left), ElementsAre(Vec2{-8, -5}, Vec2{8, -5}, Vec2{-8, 5}));
    EXPECT_THAT(GlyphCentres(centred), ElementsAre(Vec2{-8, -5}, Vec2{8, -5}, Vec2{0, 5}));
}

TEST(Text, StretchingChangesTheTapAreaAndNotTheGlyphs) {
    const Text text("No", {.size = 10, .stretch = {100, 50}});
    EXPECT_EQ(text.GetSize(), (Size{100, 50}));
    EXPECT_THAT(GlyphCentres(text), ElementsAre(Vec2{-5, 0}, Vec2{5, 0}));
}

TEST(Text, GrowsAwayFromItsAnchorAndShowsWhatTheFontLacksAsAQuestionMark) {
    Text text("9", {.size = 10, .at = {100, 0}, .anchor = kAnchorLeft});
    // The tab and the stray byte each give one glyph, and both lie to the right of the anchor at
    // 100.
    text.SetText("\t\xff");
    EXPECT_THAT(GlyphCentres(text), ElementsAre(Vec2{105, 0}, Vec2{115, 0}));
    DrawList list;
    text.Draw(list);
    EXPECT_THAT(list, testing::Each(Field(&Quad::frame, '?')));
}

TEST(Text, AWholeNumberIsPlainDigitsHoweverLarge) {
    EXPECT_EQ(WholeNumber(2499.99), "2499");
    EXPECT_EQ(WholeNumber(-0.0), "0");
    EXPECT_EQ(WholeNumber(1e15), "1000000000000000");
    // The lowest double has 309 digits before the point, and the minus sign makes 310.
    EXPECT_EQ(WholeNumber(std::numeric_limits<double>::lowest()).size(), 310u);
}

}  // namespace
}  // namespace orvik
