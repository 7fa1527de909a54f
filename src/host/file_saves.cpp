#include "host/file_saves.h"

#include <charconv>

namespace orvik {

void FileSaves::WriteSave(std::string_view name, double value) {
    char digits[32];
    files_.Write(name, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

std::string FileSaves::ReadSave(std::string_view name) {
    return files_.Read(name).value_or(std::string(kEmpty));
}

}  // namespace orvik
