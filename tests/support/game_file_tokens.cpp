/*
 * Splits and rejoins game file text, and tries a write and read of the running game.
 */
#include "support/game_file_tokens.h"

#include <memory>
#include <sstream>

#include "presentation/game_file.h"

std::vector<std::string> tokensOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

std::string joined(const std::vector<std::string>& tokens)
{
    std::string text;
    for (const std::string& t : tokens) text += t + " ";
    // Line breaks do not survive the round trip: "a" and "b" on two lines become "a b ".
    return text;
}

std::string refusalOfTheRunningGame()
{
    auto copy = std::make_unique<Game>(game);
    game_file::FileGlobals w = game_file::liveGlobals();
    return game_file::read(game_file::write(game, w), *copy, w);
}
