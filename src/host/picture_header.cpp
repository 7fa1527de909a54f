#include "host/picture_header.h"

#include <algorithm>
#include <fstream>

namespace orvik {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr double kLargestSide = 16384;

// Leaves the file just past `start` if it begins so.
bool BeginsWith(std::istream& file, std::string_view start) {
    std::string found(start.size(), '\0');
    file.clear();
    file.seekg(0).read(found.data(), std::ssize(found));
    return found == start;
}

// A big-endian number of so many bytes.
double ReadNumber(std::istream& file, int bytes) {
    double number = 0;
    while (bytes-- > 0) number = number * 256 + file.get();
    return number;
}

// Walks the segments up to the one that starts the frame.
Size JpegSize(std::istream& file) {
    while (file.get() == 0xff) {
        while (file.peek() == 0xff) file.ignore();
        const int marker = file.get();
        const auto length = static_cast<std::streamsize>(ReadNumber(file, 2));
        const bool has_length = marker >= 0xc0 && (marker < 0xd0 || marker > 0xda);
        if (!has_length || length < 2) break;
        if (marker <= 0xc2) {  // baseline, extended or progressive
            file.ignore();     // the bits of a sample
            const double height = ReadNumber(file, 2);
            return {ReadNumber(file, 2), height};
        }
        file.ignore(length - 2);
    }
    return {};
}

}  // namespace

std::optional<Size> ClaimedSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    Size size;
    if (BeginsWith(file, kPngStart))
        size = {ReadNumber(file, 4), ReadNumber(file, 4)};
    else if (BeginsWith(file, kJpegStart))
        size = JpegSize(file);
    if (!file || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide)
        return std::nullopt;
    return size;
}

}  // namespace orvik
