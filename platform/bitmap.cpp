// Pictures by bare name, decoded once and kept while the file is unchanged.
#include "platform/bitmap.h"
#include "platform/detail/bitmap_data.h"
#include "platform/files.h"
#include "platform/library_error.h"
#include <cerrno>
#include <array>
#include <cstdint>
#include <ctime>
#include <cstring>
#include <sys/stat.h>
#include <unordered_map>

namespace platform {
namespace {

// How long a kept picture is trusted before its file is looked at again: a
// frame's hundreds of draws cost one look per picture, and a file changed
// on disk is read again within this time (and one tick of the coarse clock).
constexpr std::int64_t kRecheckAfterNs = 20'000'000;

// The coarse monotonic clock: a picture is asked for thousands of times a
// hand, and its trust needs no finer time.
std::int64_t nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct CachedPicture {
    std::int64_t checkedAt = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t size = 0;
    ino_t inode = 0;
    std::shared_ptr<const Bitmap::Data> data;
};

std::unordered_map<std::string, CachedPicture>& cache()
{
    static std::unordered_map<std::string, CachedPicture> c;
    return c;
}

// The game names its pictures by the same few string constants: the last
// kept picture each such pointer led to, found without hashing the name. A
// slot is trusted only while the text there still is the kept name.
struct RecentName {
    const char* text = nullptr;
    const std::string* name = nullptr;   // the key in cache()
    CachedPicture* picture = nullptr;
};
constexpr std::size_t kRecentNames = 64;
std::array<RecentName, kRecentNames>& recentNames()
{
    static std::array<RecentName, kRecentNames> r;
    return r;
}

RecentName& recentSlot(const char* text)
{
    return recentNames()[(reinterpret_cast<std::uintptr_t>(text) >> 3) % kRecentNames];
}

void forgetRecentNames() { recentNames().fill({}); }

} // namespace

Bitmap::Bitmap() = default;

void Bitmap::Data::findRuns()
{
    constexpr QRgb teal = 0xFF008080;
    const int w = image.width(), h = image.height();
    rowStart.assign(std::size_t(h) + 1, 0);
    runs.clear();
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        rowStart[y] = int(runs.size());
        const QRgb* row = reinterpret_cast<const QRgb*>(bits + y * stride);
        int x = 0;
        while (x < w) {
            while (x < w && row[x] == teal) ++x;
            const int begin = x;
            while (x < w && row[x] != teal) ++x;
            if (x > begin) {
                runs.push_back(begin);
                runs.push_back(x);
            }
        }
    }
    rowStart[h] = int(runs.size());
    opaque = w > 0 && runs.size() == std::size_t(2 * h);
    for (int y = 0; opaque && y < h; ++y)
        opaque = runs[2 * y] == 0 && runs[2 * y + 1] == w;
}

Bitmap Bitmap::load(const char* bareName)
{
    RecentName& recent = recentSlot(bareName);
    if (recent.text == bareName && std::strcmp(bareName, recent.name->c_str()) == 0 &&
        nowNs() - recent.picture->checkedAt < kRecheckAfterNs) {
        Bitmap b;
        b.data_ = recent.picture->data;
        return b;
    }
    Bitmap b = load(std::string(bareName));
    if (auto it = cache().find(bareName); it != cache().end())
        recent = {bareName, &it->first, &it->second};
    return b;
}

Bitmap Bitmap::load(const std::string& bareName)
{
    const std::int64_t now = nowNs();
    if (auto it = cache().find(bareName); it != cache().end() && now - it->second.checkedAt < kRecheckAfterNs) {
        Bitmap b;
        b.data_ = it->second.data;
        return b;
    }
    // One stat for the usual exact name; a folder scan only when it fails.
    struct stat st{};
    std::optional<std::string> found;
    if (!bareName.empty() && stat(bareName.c_str(), &st) == 0)
        found = bareName;
    else if ((found = findFile(bareName)) && stat(found->c_str(), &st) != 0)
        found.reset();
    if (!found || !S_ISREG(st.st_mode))
        throw LibraryError("Cannot open file \"" + bareName + "\". " + std::strerror(ENOENT));

    const std::int64_t mtime = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    CachedPicture& slot = cache()[bareName];   // kept nodes stay where they are
    if (!slot.data || slot.mtimeNs != mtime || slot.size != st.st_size || slot.inode != st.st_ino) {
        QImage img = decodeBmpFile(QString::fromStdString(*found));
        if (img.isNull()) {
            cache().erase(bareName);
            forgetRecentNames();
            throw LibraryError("Bitmap image is not valid: \"" + bareName + "\"");
        }
        auto data = std::make_shared<Data>();
        data->name = bareName;
        data->image = std::move(img);
        // Opaque pixels: alpha forced to full, so comparisons see RGB only.
        {
            QRgb* px = reinterpret_cast<QRgb*>(data->image.bits());
            const qsizetype count = data->image.sizeInBytes() / qsizetype(sizeof(QRgb));
            for (qsizetype i = 0; i < count; ++i) px[i] |= 0xFF000000;
        }
        data->width = data->image.width();
        data->height = data->image.height();
        data->findRuns();
        slot = CachedPicture{now, mtime, std::int64_t(st.st_size), st.st_ino, std::move(data)};
    }
    slot.checkedAt = now;
    Bitmap b;
    b.data_ = slot.data;
    return b;
}

int Bitmap::width() const { return data_ ? data_->width : 0; }
int Bitmap::height() const { return data_ ? data_->height : 0; }
bool Bitmap::isNull() const { return !data_ || data_->image.isNull(); }

const std::string& Bitmap::fileName() const
{
    static const std::string none;
    return data_ ? data_->name : none;
}

Colour Bitmap::pixel(int x, int y) const
{
    if (!data_ || x < 0 || y < 0 || x >= width() || y >= height())
        return {};
    return Colour::rgb(data_->image.pixel(x, y) & 0xFFFFFF);
}

void clearBitmapCache()
{
    forgetRecentNames();
    cache().clear();
}

} // namespace platform
