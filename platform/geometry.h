#pragma once
// Colours and rectangles shared by the canvas, the controls and the log.
//
//   platform::Colour teal = platform::Colour::rgb(0x008080);
//   platform::Rect r{0, 0, 50, 50};   // right and bottom are exclusive
#include <cstdint>

namespace platform {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr Colour rgb(std::uint32_t v)
    {
        return Colour{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    }
    constexpr std::uint32_t value() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

// Named colours the window uses; the "system" ones stand for the Windows
// theme colours of the same name.
namespace colours {
inline constexpr Colour black = Colour::rgb(0x000000);
inline constexpr Colour white = Colour::rgb(0xFFFFFF);
inline constexpr Colour teal = Colour::rgb(0x008080);      // transparent in whole pictures
inline constexpr Colour green = Colour::rgb(0x008000);
inline constexpr Colour maroon = Colour::rgb(0x800000);
inline constexpr Colour red = Colour::rgb(0xFF0000);
inline constexpr Colour yellow = Colour::rgb(0xFFFF00);
inline constexpr Colour silver = Colour::rgb(0xC0C0C0);
inline constexpr Colour moneyGreen = Colour::rgb(0xC0DCC0);
inline constexpr Colour skyBlue = Colour::rgb(0xA6CAF0);
inline constexpr Colour cream = Colour::rgb(0xFFFBF0);
inline constexpr Colour buttonFace = Colour::rgb(0xD4D0C8);
inline constexpr Colour infoBackground = Colour::rgb(0xFFFFE1);   // tooltip background
inline constexpr Colour activeBorder = Colour::rgb(0xD4D0C8);     // active window border
inline constexpr Colour hotLight = Colour::rgb(0x000080);         // hot-tracked item
} // namespace colours

// A rectangle in pixels; right and bottom are exclusive, as on Windows.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
