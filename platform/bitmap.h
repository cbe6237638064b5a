#pragma once
// A picture loaded from a .bmp file by its bare name in the current folder
// (the name's case need not match). A file that cannot be read raises
// LibraryError, every time it is asked for. Decoded pictures are kept in
// memory by name; a kept picture's file is looked at again after 20 ms and
// read again when it changed (so drawing a frame does not touch the disk for
// every piece of it).
//
//   platform::Bitmap tile = platform::Bitmap::load("fon.bmp");
//   canvas.copyRect({0, 0, 50, 50}, tile, {0, 0, 50, 50});
#include "platform/geometry.h"
#include <memory>
#include <string>

namespace platform {

class Bitmap {
public:
    Bitmap();                                      // empty, 0 x 0
    static Bitmap load(const std::string& bareName); // throws LibraryError
    static Bitmap load(const char* bareName);        // the same, quicker for a constant name
    int width() const;
    int height() const;
    bool isNull() const;
    const std::string& fileName() const;          // the name it was loaded by
    Colour pixel(int x, int y) const;              // for tests

    struct Data;
    const Data* data() const { return data_.get(); }
    const std::shared_ptr<const Data>& sharedData() const { return data_; }

private:
    std::shared_ptr<const Data> data_;
};

// Forgets every kept picture (tests that rewrite files use it).
void clearBitmapCache();

} // namespace platform
