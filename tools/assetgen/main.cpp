// Paints every picture and synthesises every sound the game loads, into the
// folder given on the command line (the game's run folder).
//   assetgen <folder>                  write all files
//   assetgen --sheet <folder> <png> [scale] [name part]
//                                      contact sheet of the pictures in folder
//   assetgen --scene <folder> <png>    a table drawn from the files in folder
//   assetgen --options <folder> <png>  the options screen drawn the same way
//   assetgen --start <folder> <png>    the start screen drawn the same way
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "asset_list.h"
#include "contact_sheet.h"
#include "file_writers.h"
#include "painters.h"
#include "sound_synth.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace assets;
    if (argc >= 4 && argc <= 6 && std::string(argv[1]) == "--sheet") {
        const int scale = argc >= 5 ? std::max(1, std::atoi(argv[4])) : 1;
        if (writeContactSheet(argv[2], argv[3], scale, argc == 6 ? argv[5] : "")) return 0;
        std::fprintf(stderr, "assetgen: cannot make the contact sheet\n");
        return 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--scene") return writeTableScene(argv[2], argv[3]) ? 0 : 1;
    if (argc == 4 && std::string(argv[1]) == "--options") return writeOptionsScene(argv[2], argv[3]) ? 0 : 1;
    if (argc == 4 && std::string(argv[1]) == "--start") return writeStartScene(argv[2], argv[3]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <folder> | assetgen --sheet <folder> <png>\n");
        return 2;
    }
    const std::string folder = argv[1];
    QDir().mkpath(QString::fromStdString(folder));
    int failures = 0;
    for (const AssetSpec& a : kAssets) {
        const std::string path = folder + "/" + std::string(a.file);
        bool ok = false;
        if (a.kind == Kind::Sound) {
            ok = writeWav(path, synthesise(a.file));
        } else if (a.kind == Kind::Icon) {
            ok = writeIcon(path);
        } else {
            const QImage img = paintAsset(a);
            if (img.width() != a.width || img.height() != a.height) {
                std::fprintf(stderr, "assetgen: %s painted %dx%d, expected %dx%d\n", path.c_str(),
                             img.width(), img.height(), a.width, a.height);
            } else {
                ok = writeBmp24(path, img);
            }
        }
        if (!ok) {
            std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
