/*
 * Sends each window control operation to its own hook if one is set, and otherwise to the table
 * view's function of the same name, to the kept title, or nowhere for the lobby item. Each hook is
 * tested at every call, so hooks may be set singly and changed at any time.
 */
#include "engine/table/window_controls.h"

#include <string>

#include "engine/globals.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/table_view.h"

namespace window_controls {

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

// The :: reaches the table view's function; without it the fallback would call itself without end.
int screenWidth() { return hooks().screenWidth ? hooks().screenWidth() : ::screenWidth(); }

void setBetSliderRange(int minimum, int maximum)
{
    if (hooks().setBetSliderRange) hooks().setBetSliderRange(minimum, maximum);
    else ::setBetSliderRange(minimum, maximum);
}

void setBetSliderPosition(int position)
{
    if (hooks().setBetSliderPosition) hooks().setBetSliderPosition(position);
    else ::setBetSliderPosition(position);
}

void placeTacticSlider(int left, int top)
{
    if (hooks().placeTacticSlider) hooks().placeTacticSlider(left, top);
    else ::placeTacticSlider(left, top);
}

void hideBetSlider()
{
    // The settlement's hook, when the window installed one, does the same.
    if (betting::hooks().hideBetSlider) {
        betting::hideBetSlider();
        return;
    }
    ::parkBetSlider();
    // Left at 1, it would keep the slider from reopening the action.
    suppressReopen = 0;
}

void enableLobbyMenuItem(int enabled)
{
    if (hooks().enableLobbyMenuItem) hooks().enableLobbyMenuItem(enabled);
}

namespace {
std::string& keptTitle() { return engineGlobals.keptLobbyTitle; }
}  // namespace

const char* lobbyTitle()
{
    if (!hooks().lobbyTitle) return keptTitle().c_str();
    const char* title = hooks().lobbyTitle();
    // A null title from the hook becomes "", so callers can compare the text unchecked.
    return title ? title : "";
}

// Install this hook together with lobbyTitle, or titles are written to one place and read from
// another.
void setLobbyTitle(const char* title)
{
    if (hooks().setLobbyTitle) hooks().setLobbyTitle(title);
    else keptTitle() = title;
}

}  // namespace window_controls
