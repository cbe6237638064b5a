#pragma once
// A font as the window's code names it: a Windows face name, a size, a style
// and a colour. The face is mapped to an installed face of the same kind
// (see mappedFamily); sizes in points are taken at 96 dots per inch.
//
//   platform::Font f = platform::Font::points("Times New Roman", 15);
//   f.colour = platform::colours::yellow;
//   platform::Font g = platform::Font::pixels("Arial", 16, true /*bold*/);
#include "platform/geometry.h"
#include <string>

namespace platform {

struct Font {
    std::string name = "MS Sans Serif";
    int pixelHeight = 11;          // em height in pixels (Windows: -Height)
    bool bold = false, italic = false, underline = false;
    Colour colour = colours::black;

    static Font points(std::string name, int pt, bool bold = false);
    static Font pixels(std::string name, int px, bool bold = false);
    int pointSize() const;         // pixelHeight at 96 dpi, rounded
    void setPointSize(int pt);
    friend bool operator==(const Font&, const Font&) = default;
};

// Pixel height of a size in points at 96 dpi (rounded as Windows does).
int pointsToPixels(int pt);

// The installed family used for a Windows face name ("Times New Roman" ->
// "Liberation Serif" ...); an unknown name is passed on unchanged.
std::string mappedFamily(const std::string& windowsName);

// Whether the family a Windows face name maps to is installed.
bool faceInstalled(const std::string& windowsName);

// The Windows face names the game uses, each with its own mapping.
const char* const* mappedFaceNames();   // ends with nullptr

} // namespace platform
