#pragma once

// Writing and reading the game file's text (game_file_layout.h gives its
// tokens). Game::saveGame and Game::restoreGame put these behind the file
// and the message boxes.

#include <cstddef>
#include <string>
#include <string_view>

#include "presentation/game_file_layout.h"

namespace game_file {

// A saved game is about 20 KB; anything beyond this is no saved game and is
// not read.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

// The whole file for this game and these globals.
std::string write(const Game& g, const FileGlobals& w);

// Reads a whole file's text into g and w, all or nothing: the text must hold
// exactly the file's tokens, each a value its field accepts. On success both
// are replaced at once and the result is empty; otherwise both stay exactly
// as they were and the result says what is wrong.
std::string read(std::string_view text, Game& g, FileGlobals& w);

}  // namespace game_file
