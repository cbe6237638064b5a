#pragma once
// Files by bare name in the current folder. Windows names ignore case, so
// an existing file whose name differs only in case is the one found, opened
// and replaced.
//
//   if (platform::fileExists("hGuest.lft")) ...
//   std::FILE* f = platform::openFile("save1.mmr", "r+");
//   platform::SafeSave out("save1.mmr");           // writes beside the file
//   std::fprintf(out.stream(), "%d ", 42);
//   out.commit();                                   // atomic replace
#include <cstdio>
#include <optional>
#include <string>

namespace platform {

// The name of the file in the current folder that matches the bare name
// (exactly, or else ignoring case), if one exists.
std::optional<std::string> findFile(const std::string& bareName);
bool fileExists(const std::string& bareName);
// fopen with the name resolved first; a new file gets the name as given.
std::FILE* openFile(const std::string& bareName, const char* mode);

// Writes a whole file so that a save never destroys the previous good one:
// the data goes to a temporary file beside it, which replaces the old file
// only on commit (after being flushed to disk). Without commit the old file
// stays as it was.
class SafeSave {
public:
    explicit SafeSave(const std::string& bareName);
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    bool ok() const { return stream_ != nullptr; }
    std::FILE* stream() { return stream_; }
    bool commit();                       // false: old file untouched

private:
    std::string target_, temp_;
    std::FILE* stream_ = nullptr;
};

// One-call form of SafeSave.
bool replaceFile(const std::string& bareName, const std::string& contents);

// Removes the temporary files that saves interrupted by a crash left in the
// current folder, of every file whose name ends in `ending` (".mmr"),
// ignoring case. A SafeSave removes those of its own file by itself.
void removeUnfinishedSaves(const std::string& ending);

} // namespace platform
