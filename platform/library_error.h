#pragma once
// The class library's error: raised by the layer when a picture, icon or
// other resource cannot be read. An event handler that lets it escape is
// ended at its boundary and its message is shown in a message box.
//
//   try { platform::Bitmap::load("fon.bmp"); }
//   catch (const platform::LibraryError& e) { std::puts(e.what()); }
#include <exception>
#include <string>

namespace platform {

class LibraryError : public std::exception {
public:
    explicit LibraryError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace platform
