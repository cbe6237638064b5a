#pragma once

#include <string>
#include <vector>

// A game file's text as its tokens, and tokens joined back into a file as
// the game writes it (one blank after each).
std::vector<std::string> tokensOf(const std::string& text);
std::string joined(const std::vector<std::string>& tokens);

// The running game written and read back into a copy: why the file would
// be refused, "" when it would be taken. The running game stays as it is.
std::string refusalOfTheRunningGame();
