// The ten tournament menu commands, in menu order.
#include "sdimain.h"
#include "tournament/tournament_kinds.h"

// The number passed selects the tournament, not the handler's name: S108_6Click starts kind 9,
// whose menu caption reads 96 players at 16 tables. Reordering the kinds means changing these
// numbers too.
void TForm1::T30_3Click() { startTournamentOfKind(0); }
void TForm1::S36_6Click() { startTournamentOfKind(1); }
void TForm1::N81_9Click() { startTournamentOfKind(2); }
void TForm1::P72_6Click() { startTournamentOfKind(3); }
void TForm1::L108_12Click() { startTournamentOfKind(4); }
void TForm1::S64_2Click() { startTournamentOfKind(5); }
void TForm1::D96_8Click() { startTournamentOfKind(6); }
void TForm1::P100_10Click() { startTournamentOfKind(7); }
void TForm1::T45_9Click() { startTournamentOfKind(8); }
void TForm1::S108_6Click() { startTournamentOfKind(9); }
