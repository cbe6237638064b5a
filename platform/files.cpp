// Bare-name file access in the current folder, ignoring case as Windows does.
#include "platform/files.h"
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<std::string> findFile(const std::string& bareName)
{
    if (bareName.empty())
        return std::nullopt;
    struct stat st{};
    if (stat(bareName.c_str(), &st) == 0)
        return bareName;
    // Only bare names are folded; a path with folders is taken as it is.
    if (bareName.find('/') != std::string::npos)
        return std::nullopt;
    DIR* dir = opendir(".");
    if (!dir)
        return std::nullopt;
    std::optional<std::string> match;
    while (dirent* e = readdir(dir)) {
        if (strcasecmp(e->d_name, bareName.c_str()) == 0) {
            match = e->d_name;
            break;
        }
    }
    closedir(dir);
    return match;
}

bool fileExists(const std::string& bareName) { return findFile(bareName).has_value(); }

std::FILE* openFile(const std::string& bareName, const char* mode)
{
    std::optional<std::string> found = findFile(bareName);
    return std::fopen(found ? found->c_str() : bareName.c_str(), mode);
}

namespace {

constexpr char kTempMark[] = ".tmp-";
constexpr std::size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr std::size_t kTempSuffixLength = 6;  // the X's of mkstemp

// Whether name is a SafeSave temporary of a file for which the part before
// ".tmp-" is accepted by `of`.
template <class Accept>
bool isTemporaryOf(const std::string& name, Accept of)
{
    const std::size_t tail = kTempMarkLength + kTempSuffixLength;
    if (name.size() <= tail || name.compare(name.size() - tail, kTempMarkLength, kTempMark) != 0)
        return false;
    for (std::size_t i = name.size() - kTempSuffixLength; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return of(name.substr(0, name.size() - tail));
}

template <class Accept>
void removeTemporaries(Accept of)
{
    DIR* dir = opendir(".");
    if (!dir)
        return;
    std::vector<std::string> candidates;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        struct stat st{};
        if (isTemporaryOf(name, of) && lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            candidates.push_back(name);
    }
    closedir(dir);
    // A temporary that a running save holds locked is not left over.
    for (const std::string& name : candidates) {
        const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(name.c_str());
        close(fd);
    }
}

bool endsInIgnoringCase(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && strcasecmp(name.c_str() + name.size() - ending.size(), ending.c_str()) == 0;
}

} // namespace

void removeUnfinishedSaves(const std::string& ending)
{
    removeTemporaries([&](const std::string& file) { return endsInIgnoringCase(file, ending); });
}

SafeSave::SafeSave(const std::string& bareName)
{
    std::optional<std::string> found = findFile(bareName);
    target_ = found ? *found : bareName;
    // What an earlier save of this file left behind when it was cut short.
    if (target_.find('/') == std::string::npos)
        removeTemporaries([&](const std::string& file) { return strcasecmp(file.c_str(), target_.c_str()) == 0; });
    // The temporary stays locked while this save writes it, so that a
    // cleaner never takes it for a leftover. One removed between its
    // creation and the lock is made again.
    int fd = -1;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        temp_ = target_ + kTempMark + "XXXXXX";
        fd = mkstemp(temp_.data());
        if (fd < 0)
            break;
        struct stat st{};
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &st) != 0 || st.st_nlink == 0) {
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        temp_.clear();
        return;
    }
    fchmod(fd, 0644);
    stream_ = fdopen(fd, "w");
    if (!stream_) {
        close(fd);
        unlink(temp_.c_str());
        temp_.clear();
    }
}

SafeSave::~SafeSave()
{
    if (stream_) {
        std::fclose(stream_);
        unlink(temp_.c_str());
    }
}

bool SafeSave::commit()
{
    if (!stream_)
        return false;
    bool good = std::fflush(stream_) == 0 && !std::ferror(stream_) && fsync(fileno(stream_)) == 0;
    // Renamed while still open and locked; everything is on disk already.
    good = good && std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!good)
        unlink(temp_.c_str());
    std::fclose(stream_);
    stream_ = nullptr;
    if (!good)
        return false;
    // Make the rename itself durable.
    int dirFd = open(".", O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

bool replaceFile(const std::string& bareName, const std::string& contents)
{
    SafeSave out(bareName);
    if (!out.ok())
        return false;
    if (std::fwrite(contents.data(), 1, contents.size(), out.stream()) != contents.size())
        return false;
    return out.commit();
}

} // namespace platform
