#include "host/folder_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// What the system said of the call that just failed.
std::error_code LastError() {
    return {errno, std::system_category()};
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }

    // Held until the file is closed.
    void Lock() const { flock(descriptor_, LOCK_EX); }

    std::error_code WriteToDisk(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(descriptor_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return LastError();
            if (written == 0) return std::make_error_code(std::errc::io_error);
            text.remove_prefix(written);
        }
        return SyncToDisk();
    }

    // For a folder, this keeps the names that were just given in it.
    std::error_code SyncToDisk() const { return fsync(descriptor_) == 0 ? std::error_code() : LastError(); }

private:
    int descriptor_;
};

// Makes the folder and those above it that are missing. A folder made is only sure to survive a power cut
// once the folder that holds its name is on the disk too.
std::error_code MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::path existing = folder;
    while (existing.has_parent_path() && existing != existing.parent_path() && !fs::exists(existing, error))
        existing = existing.parent_path();
    if (!fs::create_directories(folder, error)) return error;
    for (fs::path made = folder; made != existing && made.has_parent_path(); made = made.parent_path())
        OpenFile(made.parent_path(), O_RDONLY | O_DIRECTORY).SyncToDisk();
    return {};
}

}  // namespace

std::optional<std::string> FolderFiles::Read(std::string_view name) {
    const fs::path path = folder_ / name;
    std::error_code unreadable;
    if (!fs::is_regular_file(path, unreadable)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void SaveReport::Saved(const fs::path& folder) {
    failing_.erase(folder);
}

void SaveReport::Failed(const fs::path& folder, const std::error_code& reason) {
    if (failing_.empty())
        console_.Print("Cannot save the game in " + folder.string() + ": " + reason.message());
    failing_.insert(folder);
}

bool FolderFiles::Write(std::string_view name, std::string_view text) {
    const std::error_code failure = Replace(name, text);
    if (report_) failure ? report_->Failed(folder_, failure) : report_->Saved(folder_);
    return !failure;
}

std::error_code FolderFiles::Replace(std::string_view name, std::string_view text) {
    if (const std::error_code error = MakeFolder(folder_)) return error;
    // The draft's name is fixed, so that crashes leave no litter; two running games take turns at it.
    const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return LastError();
    folder.Lock();

    const fs::path path = folder_ / name, draft = fs::path(path) += ".new";
    // Renaming would replace even a file that this user may not touch, and so lose what could not be read.
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno != ENOENT) return LastError();
    std::error_code error;
    if (const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); !file.IsOpen())
        error = LastError();
    else
        error = file.WriteToDisk(text);
    if (!error) fs::rename(draft, path, error);
    if (!error) {
        // Until the folder is on the disk too, a power cut could undo the rename, and so the save.
        folder.SyncToDisk();
        return {};
    }
    std::error_code ignored;
    fs::remove(draft, ignored);
    return error;
}

std::optional<fs::path> FolderFiles::WriteNew(const std::string& stem, const std::string& extension,
                                              std::string_view text) {
    std::error_code error;
    MakeFolder(folder_);
    for (int number = 1;; ++number) {
        const fs::path path = folder_ / (stem + std::to_string(number) + extension);
        const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
        if (!file.IsOpen() && errno == EEXIST) continue;
        if (!file.IsOpen()) return std::nullopt;
        if (const std::error_code unwritten = file.WriteToDisk(text)) {
            fs::remove(path, error);
            return std::nullopt;
        }
        OpenFile(folder_, O_RDONLY | O_DIRECTORY).SyncToDisk();
        return path;
    }
}

}  // namespace orvik
