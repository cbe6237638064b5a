#pragma once

// The picture numbers the table's drawing takes, with their files, and the
// operations of the table that reach the screen (the engine's table view).
#include "engine/table/table_view.h"
#include "engine/image_table.h"

// Plays a wave file; `wait`: return when it has ended. 1 when it plays.
int playWave(const char* file, bool wait);
