#pragma once

// A tournament field written straight into the game, without the set-up's
// random names: for tests of what reads the tournament (the lobby, the
// stage ends). Entrant k is called "E<k>" and holds `chips`; the other
// numbers are those of a tournament that has just started.
struct TournamentShape {
    int tables;
    int seats;
    int kind;  // 0 plain, 1 turbo, 2 shoot-out
};

void fillTournamentField(const TournamentShape& shape, int chips = 4000);

// The kinds' shapes by their menu items.
inline constexpr TournamentShape kT30_3{3, 10, 1}, kS36_6{6, 6, 2}, kN81_9{9, 9, 0}, kP72_6{12, 6, 0},
    kL108_12{12, 9, 0}, kS64_2{32, 2, 2}, kD96_8{12, 8, 0}, kP100_10{10, 10, 0}, kT45_9{6, 9, 1},
    kS108_6{16, 6, 1};
