// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
//
// The tournament step that the click dispatcher calls into.
#include "presentation/later_screens.h"

void endLostTournament() { }
