#pragma once

#include "support/tournament_field.h"
#include "window_session.h"

// What a player sees, set up in a window of a given outer size: the table in
// the middle of a hand, the options screen, a help page, a lobby. Shared by
// the layout checks and the screenshots.
namespace scenes {

// The player drags the window to this outer size; the resize and the
// repaint it brings are handled.
void sizeWindow(WindowSession& s, int width, int height);

// Ten seats in the middle of a hand (the flop out, bets, raises, a fold and
// an all-in, the bet panel open). In a tournament the opponents' names are
// written as text: the longest nicknames an entrant can draw. A screen
// narrower than 1000 pixels seats eight, its fifth column empty.
void showTable(WindowSession& s, unsigned seed, bool tournament);
// Then that hand over, with winnings of seats in both rows and every column.
void showWinnings(WindowSession& s);

// The options screen, as Setup opens it.
void showOptions(WindowSession& s);

// Help page 1..4 over the table.
void showHelpPage(WindowSession& s, int page);

// The lobby of a tournament of this shape, every entrant under one of the
// longest nicknames and holding `chips` (those of a tournament that has just
// started by default).
void showLobby(WindowSession& s, const TournamentShape& shape, int chips = 4000);

// The kinds' shapes, with the names of their menu items and the chips each
// entrant starts with.
struct Kind {
    const char* name;
    TournamentShape shape;
    int stake = 4000;
    // The most one entrant can hold: every chip of the field.
    constexpr int fieldChips() const { return shape.tables * shape.seats * stake; }
};
inline constexpr Kind kKinds[] = {{"T30_3", kT30_3},     {"S36_6", kS36_6},       {"N81_9", kN81_9},
                                  {"P72_6", kP72_6},     {"L108_12", kL108_12},   {"S64_2", kS64_2},
                                  {"D96_8", kD96_8, 8000}, {"P100_10", kP100_10}, {"T45_9", kT45_9},
                                  {"S108_6", kS108_6}};

}  // namespace scenes
