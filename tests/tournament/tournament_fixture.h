#pragma once

#include <string>
#include <vector>

// Tournament states built from a few numbers, for the tests of the
// tournament step: how many players sit at each table, and what they hold.
namespace tournament_fixture {

// Tables of `seats` seats with the given number of players each, every one
// holding `chips`. At table 0 the human ("Human") sits in the last seat and
// the others from the first seat on; the live table mirrors table 0. Other
// players are named "T<table>S<seat>". The drawing log is kept, and no
// pause waits.
void arrange(int seats, const std::vector<int>& players, int chips = 1000, int kind = 0);

// Players with chips at each table in play.
std::vector<int> playersPerTable();
// The table a named player sits at, or -1.
int tableOf(const std::string& name);
// Seats of the live table that play on, as the settlement counts them for
// the step: in a tournament every seat that holds chips.
int ableLiveSeats();
// All tournament chips.
int totalChips();
// Texts written since the last clear of the drawing log.
std::vector<std::string> textsWritten();

}  // namespace tournament_fixture
