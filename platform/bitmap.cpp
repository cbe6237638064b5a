// Pictures by bare name, decoded once and kept while the file is unchanged.
#include "platform/bitmap.h"
#include "platform/detail/bitmap_data.h"
#include "platform/files.h"
#include "platform/library_error.h"
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unordered_map>

namespace platform {
namespace {

struct CachedPicture {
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

} // namespace

Bitmap::Bitmap() = default;

Bitmap Bitmap::load(const std::string& bareName)
{
    std::optional<std::string> found = findFile(bareName);
    struct stat st{};
    if (!found || stat(found->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw LibraryError("Cannot open file \"" + bareName + "\". " + std::strerror(ENOENT));

    const std::int64_t mtime = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    CachedPicture& slot = cache()[*found];
    if (!slot.data || slot.mtimeNs != mtime || slot.size != st.st_size || slot.inode != st.st_ino) {
        QImage img;
        if (!img.load(QString::fromStdString(*found), "BMP") || img.isNull()) {
            cache().erase(*found);
            throw LibraryError("Bitmap image is not valid: \"" + bareName + "\"");
        }
        auto data = std::make_shared<Data>();
        data->image = img.convertToFormat(QImage::Format_RGB32);
        slot = CachedPicture{mtime, std::int64_t(st.st_size), st.st_ino, std::move(data)};
    }
    Bitmap b;
    b.data_ = slot.data;
    b.name_ = bareName;
    return b;
}

int Bitmap::width() const { return data_ ? data_->image.width() : 0; }
int Bitmap::height() const { return data_ ? data_->image.height() : 0; }
bool Bitmap::isNull() const { return !data_ || data_->image.isNull(); }
const std::string& Bitmap::fileName() const { return name_; }

Colour Bitmap::pixel(int x, int y) const
{
    if (!data_ || x < 0 || y < 0 || x >= width() || y >= height())
        return {};
    return Colour::rgb(data_->image.pixel(x, y) & 0xFFFFFF);
}

void clearBitmapCache() { cache().clear(); }

} // namespace platform
