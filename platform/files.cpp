// Bare-name file access in the current folder, ignoring case as Windows does.
#include "platform/files.h"
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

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

SafeSave::SafeSave(const std::string& bareName)
{
    std::optional<std::string> found = findFile(bareName);
    target_ = found ? *found : bareName;
    temp_ = target_ + ".tmp-XXXXXX";
    int fd = mkstemp(temp_.data());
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
    good = (std::fclose(stream_) == 0) && good;
    stream_ = nullptr;
    if (!good || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        unlink(temp_.c_str());
        return false;
    }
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
