/*
 * Stores each value as decimal text in a file of its own, and checks on reading that it is a
 * number.
 */
#include "host/file_saves.h"

#include <charconv>
#include <cmath>

namespace orvik {

void FileSaves::WriteSave(std::string_view name, double value) {
    // The shortest text that reads back as the same double needs at most 24 characters.
    char digits[32];
    files_.Write(name, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

std::string FileSaves::ReadSave(std::string_view name) {
    const std::string text = files_.Read(name).value_or("");
    double value = 0;
    const bool is_number = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    // The parser also accepts "inf" and "nan", so these are turned away here.
    return is_number && std::isfinite(value) ? text : std::string(kEmpty);
}

}  // namespace orvik
