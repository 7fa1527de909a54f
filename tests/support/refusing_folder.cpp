#include "support/refusing_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

constexpr char kFiller[] = ".filler";  // what takes up the room that is left on a full disk
constexpr int kCannot = 77;            // the exit code of a child that could not make the folder refuse
constexpr uid_t kNobody = 65534;

// Every file and folder within the folder, by path, with what a file holds.
using Contents = std::map<fs::path, std::optional<std::string>>;

Contents Look(const fs::path& folder) {
    Contents contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = fs::relative(entry.path(), folder);
        if (name == kFiller) continue;
        contents[name] = entry.is_directory() ? std::nullopt : std::optional(ReadFile(entry.path()));
    }
    return contents;
}

void Lay(const fs::path& folder, const Contents& contents) {
    for (const auto& [name, text] : contents)
        if (text)
            std::ofstream(folder / name, std::ios::binary) << *text;
        else
            fs::create_directories(folder / name);
}

// Takes from the folder and the folders within it the right to be written by anyone, or gives it back to
// their owner.
void ForbidWriting(const fs::path& folder, bool forbid) {
    const auto everyone = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto change = [&](const fs::path& inner) {
        if (forbid)
            fs::permissions(inner, everyone, fs::perm_options::remove);
        else
            fs::permissions(inner, fs::perms::owner_write, fs::perm_options::add);
    };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory()) change(entry.path());
    change(folder);
}

bool WriteTo(const char* file, const std::string& text) {
    std::ofstream stream(file);
    return static_cast<bool>(stream << text << std::flush);
}

// Gives this process a view of the file system of its own, in which it may mount. Root needs only the view;
// anyone else becomes root of a user namespace as well.
bool MountNamespace() {
    if (geteuid() == 0) return unshare(CLONE_NEWNS) == 0;
    const uid_t user = geteuid();
    const gid_t group = getegid();
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
           WriteTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           WriteTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

// Puts the folder, with what it holds, on a small disk of its own, and fills what room is left.
bool FillDisk(const fs::path& folder) {
    const Contents contents = Look(folder);
    if (!MountNamespace() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
        return false;
    Lay(folder, contents);
    const int filler = open((folder / kFiller).c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(filler);
    return full;
}

// Root may write anywhere, so the work is done as nobody.
bool LockOut(const fs::path& folder) {
    ForbidWriting(folder, true);
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

}  // namespace

RefusingFolder::RefusingFolder(Refusal refusal) : refusal_(refusal), path_(around_.Path() / "orvik") {
    fs::permissions(around_.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(path_);
}

std::optional<Refused> RefusingFolder::Run(const std::function<std::vector<std::string>()>& work) const {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::system_error(errno, std::system_category(), "pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const bool refusing = refusal_ == Refusal::FullDisk ? FillDisk(path_) : LockOut(path_);
        if (!refusing) _exit(kCannot);
        const Contents before = Look(path_);
        std::string report;
        for (const std::string& line : work()) report += "line " + line + '\n';
        const Contents after = Look(path_);
        for (const auto& [name, text] : after)
            if (!before.contains(name) || before.at(name) != text)
                report += "changed " + name.string() + '\n';
        for (const auto& [name, text] : before)
            if (!after.contains(name)) report += "changed " + name.string() + '\n';
        const bool sent = write(pipe_ends[1], report.data(), report.size()) == std::ssize(report);
        _exit(sent ? 0 : 1);
    }
    close(pipe_ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(pipe_ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (refusal_ == Refusal::ReadOnly) ForbidWriting(path_, false);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the work in a refusing folder did not end well");

    Refused refused;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("line ")) refused.lines.push_back(line.substr(5));
        if (line.starts_with("changed ")) refused.changed.push_back(line.substr(8));
    }
    return refused;
}

}  // namespace orvik
