#pragma once

#include <string>
#include <vector>

// A game file's text as its tokens, and tokens joined back into a file as
// the game writes it (one blank after each).
std::vector<std::string> tokensOf(const std::string& text);
std::string joined(const std::vector<std::string>& tokens);
