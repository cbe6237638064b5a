// Where the lobby puts its table blocks and entrant labels, and the lines of
// its table list and ranking. Fixed-width lines: the lists use a monospaced
// face, so the blank padding is what aligns the columns.
#include "presentation/lobby_layout.h"

#include <utility>

#include "engine/game.h"

namespace {

int columnsFor(int tables)
{
    if (tables % 5 == 0) return 5;
    if (tables % 4 == 0) return 4;
    return 3;
}

int frameHeightFor(int seats, int design)
{
    switch (seats) {
    case 10: return design;
    case 9: return design * 9 / 10 - 5;
    case 8: return design * 4 / 5;
    case 6: return design * 3 / 5 + 8;
    default: return 28;
    }
}

// Blanks before a name of this length, so that names of three to seven
// letters end in one column.
const char* nameLead(std::size_t length)
{
    switch (length) {
    case 3: return "      ";
    case 4: return "     ";
    case 5: return "    ";
    case 6: return "   ";
    case 7: return "  ";
    default: return " ";
    }
}

}  // namespace

LobbyGrid lobbyGrid(int windowWidth, int tables, int seats, int frameTop, int rowsBottom, int designFrameHeight)
{
    LobbyGrid grid{};
    grid.seats = seats;
    grid.xShift = windowWidth > kLobbyLargeWindow ? 50 : kBaseWindowGridShift;
    grid.columns = columnsFor(tables);
    const int c = grid.columns;
    grid.pitch = (windowWidth - 860) / c + (c == 5 ? 102 : c == 4 ? 122 : 153);
    grid.frameHeight = frameHeightFor(seats, designFrameHeight);
    const int h = grid.frameHeight;
    grid.rowPitch = (rowsBottom - frameTop - 4 - h * tables / c) / (tables / c + 1) + h;
    return grid;
}

LobbyGrid lobbyGrid(const Game& g, int windowWidth, int tables)
{
    return lobbyGrid(windowWidth, tables, g.tournamentTableSize, g.lobbyFrameTop, g.lobbyRowsBottom,
                     g.lobbyFrameHeight);
}

TableBlockPlace tableBlockPlace(const LobbyGrid& grid, int k)
{
    const int x = (k % grid.columns + 1) * grid.pitch + grid.xShift;
    const int y = (k / grid.columns + 1) * grid.rowPitch - grid.frameHeight;
    // The header two pixels lower than the form has it: the installed face of
    // the title has figures that reach below its line and would touch it.
    return {x + 162, x + 178, x + 183, y + 21, y + 20, y + 34};
}

EntrantPlace entrantPlace(const LobbyGrid& grid, int k)
{
    const int table = k / grid.seats, seat = k % grid.seats;
    const int x = (table % grid.columns + 1) * grid.pitch + grid.xShift;
    const int y = (table / grid.columns + 1) * grid.rowPitch - grid.frameHeight + 15 * seat + 46;
    // The chips stand right of the longest name and end clear of the next
    // block, which the base window's five columns move 10 pixels into this
    // frame.
    return {x + 183, x + 231, y};
}

const char* amountPad(int v)
{
    if (v > 99999) return " ";
    if (v > 9999) return "  ";
    if (v > 999) return "   ";
    if (v > 99) return "    ";
    return "     ";
}

std::vector<std::string> tableListLines(const Game& g)
{
    const int seats = g.tournamentTableSize;
    std::vector<std::string> lines;
    for (int t = 0; t < g.tableCount; ++t) {
        // A table without players shows 500000 as its smallest stack.
        int players = 0, largest = 0, smallest = 0;
        for (int s = 0; s < seats; ++s) {
            const int chips = g.tournamentChips[t * seats + s];
            if (chips <= 0) continue;
            ++players;
            if (chips > largest) largest = chips;
            if (players == 1 || chips < smallest) smallest = chips;
        }
        if (players == 0) smallest = 500000;
        std::string line = t + 1 < 10 ? " " : "";
        line += std::to_string(t + 1);
        line += players < 10 ? "  " : " ";
        line += std::to_string(players);
        line += amountPad(largest) + std::to_string(largest);
        line += amountPad(smallest) + std::to_string(smallest);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> rankingLines(const Game& g, const std::string& player)
{
    struct Entry {
        int chips;
        std::string name;
    };
    std::vector<Entry> entries;
    const int human = g.tournamentTableSize - 1;
    for (int k = 0; k < g.tournamentPlayers && k < 108; ++k)
        entries.push_back({g.tournamentChips[k], k == human ? player : g.tournamentNames[k]});

    // Selection by swapping: among equal stacks the one first in the current
    // order ranks higher.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (entries[j].chips > entries[best].chips) best = j;
        std::swap(entries[i], entries[best]);
        const Entry& e = entries[i];
        if (e.chips <= 0) continue;
        const std::size_t rank = i + 1;
        std::string line = rank < 10 ? "  " : rank < 100 ? " " : "";
        line += std::to_string(rank);
        line += nameLead(e.name.size());
        line += e.name;
        line += amountPad(e.chips) + std::to_string(e.chips);
        lines.push_back(std::move(line));
    }
    return lines;
}

int lobbyAverage(const Game& g, bool doubleStake)
{
    const int start = doubleStake ? 2 * g.initialStake : g.initialStake;
    return g.tournamentPlayers * start / g.playersRemaining;
}
