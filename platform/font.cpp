// Windows face names mapped to installed Debian faces of the same kind.
#include "platform/font.h"
#include "platform/application.h"
#include "platform/detail/qt_bridge.h"
#include <QFontInfo>
#include <array>
#include <string_view>
#include <strings.h>

namespace platform {
namespace {

struct FaceMapping {
    std::string_view windowsName;
    std::string_view family;       // installed by scripts/install-deps.sh
    int stretch = 100;             // width in percent of the family's own
};

constexpr std::array<FaceMapping, 9> faceTable{{
    {"Times New Roman", "Liberation Serif"},      // fonts-liberation
    // MS Serif is a narrow Times-like screen face: Times metrics drawn 90%
    // wide keep its small texts within the places the screens give them.
    {"MS Serif", "Liberation Serif", 90},         // fonts-liberation
    {"Arial", "Liberation Sans"},                 // fonts-liberation
    {"Courier New", "Liberation Mono"},           // fonts-liberation
    {"Tahoma", "DejaVu Sans Condensed"},          // fonts-dejavu-extra: a narrow humanist sans
    {"Georgia", "C059"},                          // fonts-urw-base35: a sturdy screen-friendly serif
    {"Palatino Linotype", "P052"},                // fonts-urw-base35: the Palatino design
    {"Garamond", "EB Garamond"},                  // fonts-ebgaramond
    {"MS Sans Serif", "DejaVu Sans"},             // the controls' default face
}};

const FaceMapping* findMapping(const std::string& windowsName)
{
    for (const FaceMapping& m : faceTable)
        if (strcasecmp(std::string(m.windowsName).c_str(), windowsName.c_str()) == 0)
            return &m;
    return nullptr;
}

} // namespace

int pointsToPixels(int pt) { return (pt * 96 + 36) / 72; }

Font Font::points(std::string name, int pt, bool bold)
{
    Font f;
    f.name = std::move(name);
    f.pixelHeight = pointsToPixels(pt);
    f.bold = bold;
    return f;
}

Font Font::pixels(std::string name, int px, bool bold)
{
    Font f;
    f.name = std::move(name);
    f.pixelHeight = px;
    f.bold = bold;
    return f;
}

int Font::pointSize() const { return (pixelHeight * 72 + 48) / 96; }
void Font::setPointSize(int pt) { pixelHeight = pointsToPixels(pt); }

std::string mappedFamily(const std::string& windowsName)
{
    const FaceMapping* m = findMapping(windowsName);
    return m ? std::string(m->family) : windowsName;
}

bool faceInstalled(const std::string& windowsName)
{
    startApplication();
    // The family the font matcher really picks, not a fallback.
    const QString wanted = QString::fromStdString(mappedFamily(windowsName));
    return QFontInfo(QFont(wanted)).family().startsWith(wanted, Qt::CaseInsensitive);
}

const char* const* mappedFaceNames()
{
    static const char* const names[] = {"Times New Roman", "MS Serif", "Arial", "Courier New", "Tahoma",
                                        "Georgia", "Palatino Linotype", "Garamond", nullptr};
    return names;
}

namespace detail {
QFont toQFont(const Font& f)
{
    QFont q(QString::fromStdString(mappedFamily(f.name)));
    q.setPixelSize(f.pixelHeight > 0 ? f.pixelHeight : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    if (const FaceMapping* m = findMapping(f.name); m && m->stretch != 100)
        q.setStretch(m->stretch);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}
} // namespace detail

} // namespace platform
