#pragma once

// Installs the window as the table's view and the tournament layer as the
// table's tournament hooks; every start of the window unit does it.
void installWindowTableView();
