// In every program that links the window's test support, a fresh game resets
// the window unit too (which installs the window as the table's view).
#include "presentation/start_up.h"
#include "support/fresh_game.h"

namespace {

const bool installed = [] {
    setResetAboveEngine(resetWindowUnit);
    return true;
}();

}  // namespace
