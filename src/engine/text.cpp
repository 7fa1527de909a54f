/*
 * Lays text out in rows of equal square cells and draws a quad for each character but the space.
 * LayOut() runs at construction and whenever the text changes, and leaves the rows and the block
 * size that AddQuads() reads.
 */
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvik {
namespace {

// Adds a line as rows of at most `columns` characters. A word longer than a row is cut.
void Wrap(std::string_view line, std::size_t columns, std::vector<std::string>& rows) {
    while (line.size() > columns) {
        // The search includes the character just past the row, so a word that fills the row
        // exactly still fits: with 5 columns, "hello world" breaks at index 5 into "hello" and
        // "world".
        const std::size_t blank = line.rfind(' ', columns);
        const bool between_words = blank != std::string_view::npos;
        rows.emplace_back(line.substr(0, between_words ? blank : columns));
        line.remove_prefix(between_words ? blank + 1 : columns);
    }
    rows.emplace_back(line);
}

}  // namespace

Text::Text(std::string_view text, const TextDef& def)
    : DisplayObject({}, def.at, def.alpha, def.color, def.anchor), def_(def), text_(text) {
    LayOut();
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    LayOut();
}

void Text::LayOut() {
    const bool wraps = def_.wrap_width > 0;
    // At least one column, since a row of none would make Wrap() loop without using up any text.
    const std::size_t columns =
        wraps ? static_cast<std::size_t>(std::max(1.0, def_.wrap_width / def_.size)) : text_.size();
    rows_.clear();
    // The end itself counts as a start, so even an empty text yields one row, which the search for
    // the longest row needs.
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        Wrap(std::string_view(text_).substr(start, end - start), columns, rows_);
        start = end + 1;
    }

    const std::size_t longest = std::ranges::max_element(rows_, {}, &std::string::size)->size();
    block_ = {wraps ? def_.wrap_width : longest * def_.size, rows_.size() * kRowPitch * def_.size};
    Resize({def_.stretch.width > 0 ? def_.stretch.width : block_.width,
            def_.stretch.height > 0 ? def_.stretch.height : block_.height});
}

void Text::AddQuads(DrawList& list, Quad whole) const {
    const double size = def_.size;
    Quad glyph = whole;
    glyph.fill = Quad::Fill::Glyph;
    glyph.file = Emulogic;
    glyph.size = {size, size};

    // Centres of cells, measured from the middle of the block: two rows of size 12 have a pitch of
    // 15 and a height of 30, so they lie at -7.5 and 7.5.
    double y = (kRowPitch * size - block_.height) / 2;
    for (const std::string& row : rows_) {
        double x = (size - (def_.align == Align::Centre ? row.size() * size : block_.width)) / 2;
        for (const char character : row) {
            glyph.place.at = whole.place.ToParent({x, y});
            // This goes byte by byte, so a two-byte UTF-8 letter shows as two question marks.
            glyph.frame = character >= ' ' && character <= '~' ? character : '?';
            if (character != ' ') list.push_back(glyph);
            x += size;
        }
        y += kRowPitch * size;
    }
}

std::string WholeNumber(double value) {
    // The largest double has 309 digits before the point; with a minus sign that makes 310, and
    // the buffer holds 311.
    char digits[std::numeric_limits<double>::max_exponent10 + 3];
    const double whole = std::floor(value) + 0.0;  // adding zero drops the sign of -0
    return {digits, std::to_chars(digits, std::end(digits), whole, std::chars_format::fixed, 0).ptr};
}

}  // namespace orvik
