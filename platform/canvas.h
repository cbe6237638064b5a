#pragma once
// The drawing surface of the main window: a kept image the size of the
// client area. The primitives are kept and carried out when the pixels are
// wanted, leaving out what later opaque ones cover; the window copies the
// image to the screen (at every pause, synchronous sound, message box and
// when an event handler returns). There is one process-wide main canvas, usable
// before any window exists (tests draw on it without a window).
//
//   platform::Canvas& c = platform::mainCanvas();
//   c.draw(10, 20, platform::Bitmap::load("card_sp2.bmp"));   // teal transparent
//   c.setPenColour(platform::colours::white); c.moveTo(0, 0); c.lineTo(10, 0);
//   c.setFontName("Times New Roman"); c.setFontSize(15); c.textOut(5, 5, "Pot");
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;
    // Keeps the overlapping part; new area gets the background colour.
    void resize(int width, int height);
    void setBackground(Colour c);       // the window colour
    void clear();                       // whole canvas in the background colour

    // Whole picture with its top-left corner at (x, y); teal #008080 pixels
    // are left out.
    void draw(int x, int y, const Bitmap& bitmap);
    // Opaque copy of the source rectangle of the picture into dest; when the
    // sizes differ the source is stretched.
    void copyRect(const Rect& dest, const Bitmap& bitmap, const Rect& source);

    // Pen: lines leave out their end pixel, as on Windows.
    void setPenColour(Colour c);
    Colour penColour() const;
    void moveTo(int x, int y);
    void lineTo(int x, int y);

    // Font and text: the text's top-left corner is at (x, y); the background
    // stays as it is (transparent).
    void setFont(const Font& f);
    const Font& font() const;
    void setFontName(const std::string& name);
    void setFontSize(int points);
    void setFontColour(Colour c);
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;
    // The box of the letters of a text written at (x, y).
    Rect textInk(int x, int y, const std::string& text) const;

    // Brush: filled rectangles (right and bottom exclusive).
    void setBrushColour(Colour c);
    Colour brushColour() const;
    void fillRect(const Rect& r);

    Colour pixel(int x, int y) const;   // for tests
    bool savePng(const std::string& path) const;
    // For tests: a hash of every pixel; and carrying out each drawing as
    // it comes instead of when its pixels are wanted.
    std::uint64_t fingerprint() const;
    void setDrawingAtOnce(bool atOnce);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The main window's canvas (1000 x 750 until a window gives it its size).
Canvas& mainCanvas();

} // namespace platform
