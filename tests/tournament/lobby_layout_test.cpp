/*
 * Checks the tournament lobby's layout and text without drawing anything. The grid tests feed a
 * window width and a tournament's tables and seats to the layout, then compare the places computed
 * for table blocks and entrants. The list tests work on the shared global game: freshGame comes
 * first, then the field is filled, then single stacks or names are overwritten before the lines
 * are built. Seats are numbered table by table, so seat s of table t is entrant t * seats + s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "presentation/lobby_layout.h"
#include "support/fresh_game.h"
#include "support/tournament_field.h"

namespace {

// The form's design numbers: the first frame's top and height, the bottom
// of the last chip label + 5.
LobbyGrid grid(int width, const TournamentShape& t) { return lobbyGrid(width, t.tables, t.seats, 27, 566, 188); }

}  // namespace

TEST(LobbyGrid, ColumnsPitchFrameAndRowPitchOfTheKinds)
{
    // In these cases the row pitch exceeds the frame height, so frames in neighbouring rows do not
    // overlap. The frame shrinks with the seats: ten keep the design's 188, nine give 164, eight
    // 150 and two 28.
    const struct {
        const char* kind;
        TournamentShape shape;
        int width;
        int columns, pitch, frameHeight, rowPitch;
    } cases[] = {
        {"S64_2", kS64_2, 800, 4, 107, 28, 62},
        {"N81_9", kN81_9, 800, 3, 133, 164, 174},
        {"L108_12", kL108_12, 800, 4, 107, 164, 174},
        {"P100_10", kP100_10, 800, 5, 90, 188, 241},
        {"T30_3", kT30_3, 1000, 3, 199, 188, 361},
        {"D96_8", kD96_8, 1000, 4, 157, 150, 171},
        {"S36_6", kS36_6, 1600, 3, 399, 120, 218},
        {"S108_6", kS108_6, 800, 4, 107, 120, 131},
    };
    for (const auto& c : cases) {
        const LobbyGrid g = grid(c.width, c.shape);
        EXPECT_EQ(g.columns, c.columns) << c.kind;
        EXPECT_EQ(g.pitch, c.pitch) << c.kind;
        EXPECT_EQ(g.frameHeight, c.frameHeight) << c.kind;
        EXPECT_EQ(g.rowPitch, c.rowPitch) << c.kind;
    }
}

TEST(LobbyGrid, ShootoutOfTwoSeatsStandsInFourColumnsAndEightRowsOfTwoLines)
{
    const LobbyGrid g = grid(800, kS64_2);
    std::set<int> lefts, tops;
    // The sets drop repeated coordinates, so their sizes count distinct columns and text lines: 8
    // rows of 2 lines make 16 tops.
    for (int k = 0; k < 64; ++k) {
        lefts.insert(entrantPlace(g, k).nameLeft);
        tops.insert(entrantPlace(g, k).top);
    }
    EXPECT_EQ(lefts.size(), 4u);
    ASSERT_EQ(tops.size(), 16u);
    // Two lines 15 apart per table, rows 62 apart.
    EXPECT_EQ(entrantPlace(g, 1).top - entrantPlace(g, 0).top, 15);
    // With two seats per table and four columns, entrant 8 is the first player of table 4, which
    // opens the second row.
    EXPECT_EQ(entrantPlace(g, 8).top - entrantPlace(g, 0).top, 62);
    // Entrant 63 is the second seat of table 31; 31 / 4 puts it in row 7, so it lies 434 + 15 =
    // 449 below entrant 0.
    EXPECT_EQ(entrantPlace(g, 63).top - entrantPlace(g, 0).top, 7 * 62 + 15);
}

TEST(LobbyGrid, BlockAndItsEntrantsShareTheirColumn)
{
    const LobbyGrid g = grid(1000, kL108_12);
    for (int table = 0; table < 12; ++table) {
        const TableBlockPlace b = tableBlockPlace(g, table);
        for (int s = 0; s < 9; ++s) {
            const EntrantPlace e = entrantPlace(g, table * 9 + s);
            EXPECT_EQ(e.nameLeft, b.frameLeft + 5);
            EXPECT_EQ(e.chipLeft, e.nameLeft + 48);
            // Below the header, inside the frame.
            EXPECT_GT(e.top, b.headerTop + 8);
            EXPECT_LT(e.top + 13, b.frameTop + g.frameHeight);
        }
    }
}

TEST(LobbyLists, TableListKeepsEmptiedTablesAndAlignsItsColumns)
{
    freshGame();
    fillTournamentField(kT30_3);
    for (int s = 0; s < 10; ++s) game.tournamentChips[20 + s] = 0;  // table 3 emptied
    game.tournamentChips[0] = 123456;
    game.tournamentChips[1] = 15;
    // The last seat is broke, so the smallest stack must come out as 9999 and not 0, and the
    // player count as 9.
    for (int s = 0; s < 10; ++s) game.tournamentChips[10 + s] = s < 9 ? 9999 + s : 0;
    const std::vector<std::string> lines = tableListLines(game);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 1 10 123456     15");
    EXPECT_EQ(lines[1], " 2  9  10007   9999");
    EXPECT_EQ(lines[2], " 3  0     0 500000");
}

// Each line's largest and smallest are stacks of players at that table,
// however large: a Double Stake field's chips gathered at one or two players.
TEST(LobbyLists, TableListShowsTheLargestAndSmallestStacksAtEachTable)
{
    // Each row adds up to 768000, the 96 stacks of 8000. The lone 768000 must also be shown as the
    // smallest stack, although it exceeds the 500000 printed for an empty table. Seats 3 and 17
    // sit at different tables, 8 and 9 at the same one.
    const struct {
        int seat;
        int chips;
    } gathered[][3] = {{{0, 768000}}, {{3, 600000}, {17, 168000}}, {{8, 520000}, {9, 248000}}};
    for (const auto& field : gathered) {
        freshGame();
        fillTournamentField(kD96_8, 0);
        // Unused entries of a row are zero-filled and name seat 0. Without the chips test they
        // would wipe out the 768000 just placed there.
        for (const auto& p : field)
            if (p.chips > 0) game.tournamentChips[p.seat] = p.chips;
        const std::vector<std::string> lines = tableListLines(game);
        ASSERT_EQ(lines.size(), 12u);
        for (int t = 0; t < 12; ++t) {
            int players = 0, largest = 0, smallest = 0;
            for (const auto& p : field) {
                if (p.chips <= 0 || p.seat / 8 != t) continue;
                ++players;
                largest = std::max(largest, p.chips);
                // The first player found sets the smallest stack, otherwise the starting 0 would
                // win every comparison.
                smallest = players == 1 ? p.chips : std::min(smallest, p.chips);
            }
            if (players == 0) continue;  // read as 0 and 500000, tested above
            std::istringstream line(lines[t]);
            int table = 0, shownPlayers = 0, shownLargest = 0, shownSmallest = 0;
            line >> table >> shownPlayers >> shownLargest >> shownSmallest;
            EXPECT_EQ(table, t + 1) << lines[t];
            EXPECT_EQ(shownPlayers, players) << lines[t];
            EXPECT_EQ(shownLargest, largest) << lines[t];
            EXPECT_EQ(shownSmallest, smallest) << lines[t];
        }
    }
}

TEST(LobbyLists, RankingPadsNamesByLengthAndLeavesOutTheBroke)
{
    freshGame();
    fillTournamentField(kS36_6, 0);
    const struct {
        int seat;
        const char* name;
        int chips;
    } field[] = {{0, "Al", 500}, {1, "Ben", 9000}, {2, "Iggy", 4000}, {3, "Sunny", 4000}, {4, "Walker", 120000},
                 {6, "Jessica", 30}, {7, "Fighters", 7000}, {8, "X", 1000}};
    for (const auto& f : field) {
        game.tournamentNames[f.seat] = f.name;
        game.tournamentChips[f.seat] = f.chips;
    }
    // No name is stored for this seat here; the line must show the name passed to rankingLines.
    game.tournamentChips[5] = 12000;  // the human's seat
    const std::vector<std::string> lines = rankingLines(game, "Guest");
    // Names of three to eight letters are right-aligned to eight, while "X" and "Al" get no
    // padding. The two stacks of 4000 stay in seat order, Iggy before Sunny.
    const std::vector<std::string> expected = {
        "  1   Walker 120000", "  2    Guest  12000", "  3      Ben   9000", "  4 Fighters   7000",
        "  5     Iggy   4000", "  6    Sunny   4000", "  7 X   1000",      "  8 Al    500",
        "  9  Jessica     30",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LobbyLists, RankNumbersNarrowAsTheyGrow)
{
    freshGame();
    fillTournamentField(kL108_12);
    const std::vector<std::string> lines = rankingLines(game, "Guest");
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(lines[8].substr(0, 3), "  9");
    EXPECT_EQ(lines[9].substr(0, 3), " 10");
    EXPECT_EQ(lines[107].substr(0, 3), "108");
    // Equal stacks keep the seat order the swaps leave: the first two stay.
    EXPECT_EQ(lines[0], "  1 E0   4000");
    EXPECT_EQ(lines[1], "  2 E1   4000");
}

TEST(LobbyLists, DoubleStakeAverageIsTheDoubledStake)
{
    freshGame();
    fillTournamentField(kD96_8, 8000);
    game.initialStake = 4000;
    EXPECT_EQ(lobbyAverage(game, true), 8000);
    // Half the field is gone, so the average doubles: 96 * 8000 / 48 = 16000. Without the double
    // stake it is 96 * 4000 / 48 = 8000, although the stacks still hold 8000 each, so the result
    // follows initialStake and not the sum of the stacks.
    game.playersRemaining = 48;
    EXPECT_EQ(lobbyAverage(game, true), 16000);
    EXPECT_EQ(lobbyAverage(game, false), 8000);
}
