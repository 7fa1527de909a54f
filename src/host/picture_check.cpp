#include "host/picture_check.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "host/picture_header.h"
#include "host/sdl.h"

namespace orvik {
namespace {

constexpr double kLargestSide = 4096;

// A view of an open file that runs dry once `give_up` holds, which is the only way to stop a decoder.
class Interruptible : public SDL_RWops {
public:
    Interruptible(const SDL_RWops& file, const std::function<bool()>& give_up)
        : SDL_RWops(file), read_file_(file.read), give_up_(give_up) {
        read = Read;
    }

private:
    static std::size_t Read(SDL_RWops* stream, void* bytes, std::size_t size, std::size_t count) {
        const auto& self = static_cast<Interruptible&>(*stream);
        std::memset(bytes, 0, size * count);  // the PNG decoder takes no notice of a short read
        return self.give_up_() ? 0 : self.read_file_(stream, bytes, size, count);
    }

    decltype(SDL_RWops::read) read_file_;
    const std::function<bool()>& give_up_;
};

}  // namespace

bool IsFitToShow(const std::filesystem::path& path, const std::function<bool()>& give_up) {
    // The size comes first, since a small file can unpack to a huge picture.
    const std::optional<Size> size = ClaimedSize(path);
    if (!size || std::max(size->width, size->height) > kLargestSide) return false;

    const SdlPtr<SDL_RWops> file(SDL_RWFromFile(path.c_str(), "rb"));
    // SDL_image picks the decoder by its own tests, and under any other the claimed size would mean nothing.
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get()))) return false;
    Interruptible stream(*file, give_up);
    return SdlPtr<SDL_Surface>(IMG_Load_RW(&stream, /*freesrc=*/0)) && !give_up();
}

}  // namespace orvik
