#pragma once

// Installs the tournament's step, hand finish and end as the table's
// tournament hooks (engine/table/tournament_hooks.h).
void installTournamentLayer();
