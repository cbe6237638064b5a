#include "support/headless_tournament.h"

#include <cstring>
#include <set>
#include <sstream>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/click_dispatcher.h"
#include "presentation/later_screens.h"
#include "presentation/start_up.h"
#include "presentation/window_state.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_end.h"
#include "tournament/tournament_kinds.h"

namespace headless {

namespace {

constexpr long long kClockStart = 1'700'000'000;
constexpr int kMaxRecordedFinishers = 100;

int seatsInPlay() { return game.tableCount * game.tournamentTableSize; }

constexpr int kStageChips = 4000;

int ableLiveSeats()
{
    int able = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s] && game.stack[s] >= game.bigBlind) ++able;
    return able;
}

}  // namespace

std::string TournamentConfig::describe() const
{
    static const char* scripts[] = {"fold", "call", "random", "knows the cards"};
    std::ostringstream out;
    out << tournamentKindTable[kind].menuCaption << ", human " << scripts[static_cast<int>(human)] << ", tactic "
        << tactic << ", screen " << screenWidth;
    return out.str();
}

Tournament::Tournament(const TournamentConfig& config, std::uint32_t seed)
    : config_(config), human_(config.human, seed), clock_(kClockStart)
{
    startQuietGame();
    platform::hooks().injectScreenSize(config.screenWidth, 1024);
    platform::hooks().injectCalendar(clock_);
    seedRandomWith(seed);
    startScreenShown = 0;
    std::strcpy(playerName, "Tester");
    tacticPosition = config.tactic;

    startTournamentOfKind(config.kind);
    game.applyTactic(config.tactic);
    humanNickname_ = game.tournamentNames[game.tournamentTableSize - 1];
    before_ = snapshot();
}

Tournament::~Tournament()
{
    platform::hooks().reset();
    tournamentMode = 0;
}

void Tournament::passSeconds(int seconds)
{
    clock_ += seconds;
    platform::hooks().injectCalendar(clock_);
}

bool Tournament::canPlay() const
{
    if (tournamentMode != 1 || game.stack[9] < 1) return false;
    for (int s = 0; s < 9; ++s)
        if (!game.seatEmpty[s] && game.stack[s] >= game.bigBlind) return true;
    return false;
}

Tournament::Before Tournament::snapshot() const
{
    Before b;
    for (int k = 0; k < seatsInPlay(); ++k) {
        if (game.tournamentChips[k] <= 0) continue;
        b.holders.emplace(game.tournamentNames[k], k);
    }
    for (int k = 0; k < seatsInPlay(); ++k) b.chips += game.tournamentChips[k];
    b.finishers = game.finisherCount;
    b.tables = game.tableCount;
    b.stageClock = tournamentStartTime;
    return b;
}

// The live table's hand in short: the continue click's reset and blind
// level, then chips from one player to another, and the settlement's step.
void Tournament::playQuickHand()
{
    for (int s = 0; s < 9; ++s) {
        game.transferMark[s] = 0;
        if (!game.seatEmpty[s] && game.stack[s] < game.bigBlind) game.seatEmpty[s] = 1;
    }
    applyTournamentBlindLevel();
    int seated[10], n = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s] && game.stack[s] > 0) seated[n++] = s;
    if (n >= 2) {
        const int loser = seated[random(n)];
        int winner = seated[random(n - 1)];
        if (winner == loser) winner = seated[n - 1];
        const int amount = random(game.stack[loser] + 1);
        game.stack[loser] -= amount;
        game.stack[winner] += amount;
    }
    game.advanceTournament(ableLiveSeats());
}

bool Tournament::playHand()
{
    const bool quick = config_.quickLiveHands;
    if (hands_ > 0 || quick) {
        passSeconds(config_.secondsPerHand);
        if (quick) playQuickHand();
        else nextHandClick();
    }
    const bool ended = quick || human_.playOut();
    ++hands_;
    lastError_.clear();
    if (!ended) lastError_ = "the hand did not end; ";
    if (tournamentMode == 1 && tournamentStartTime != before_.stageClock) {
        ++stages_;
        lastError_ += checkStageEnd();
    } else if (tournamentMode == 1) {
        lastError_ += check();
    } else {
        lastError_ += checkEnd();
    }
    before_ = snapshot();
    return ended;
}

Outcome Tournament::outcome() const
{
    if (tournamentMode == 1) return Outcome::Running;
    return game.stack[9] > 0 ? Outcome::Won : Outcome::Lost;
}

Outcome Tournament::playToEnd(int maxHands)
{
    while (tournamentMode == 1 && hands_ < maxHands && lastError_.empty()) {
        if (game.stack[9] < 1) {
            // The continue click after the last chips ends the tournament.
            passSeconds(config_.secondsPerHand);
            nextHandClick();
            if (tournamentMode == 1) lastError_ = "the human has no chips and the tournament goes on; ";
            else lastError_ = checkEnd();
            break;
        }
        playHand();
    }
    return outcome();
}

// A shoot-out stage has ended: every survivor starts again with the same
// fresh chips, the tables in use are full, the emptied ones hold nobody.
std::string Tournament::checkStageEnd()
{
    std::ostringstream bad;
    const int S = game.tournamentTableSize;
    int survivors = 0;
    for (int k = 0; k < seatsInPlay(); ++k) {
        if (game.tournamentChips[k] <= 0) continue;
        ++survivors;
        if (game.tournamentChips[k] != kStageChips) bad << "seat " << k << " starts the stage with " << game.tournamentChips[k] << "; ";
        if (k != S - 1 && !before_.holders.count(game.tournamentNames[k]))
            bad << game.tournamentNames[k] << " came from nowhere; ";
    }
    // The stage's losers leave without a record.
    std::set<std::string> survivorNames;
    for (int k = 0; k < seatsInPlay(); ++k)
        if (game.tournamentChips[k] > 0) survivorNames.insert(game.tournamentNames[k]);
    const std::set<std::string> finished(game.finishers + before_.finishers, game.finishers + game.finisherCount);
    for (const auto& [name, k] : before_.holders)
        if (!survivorNames.count(name) && !finished.count(name) && k != S - 1) ++stageLosers_;
    if (survivors != game.playersRemaining) bad << survivors << " survivors, " << game.playersRemaining << " counted; ";
    if (survivors % S != 0) bad << survivors << " survivors do not fill tables of " << S << "; ";
    for (int t = 0; t < game.tableCount; ++t) {
        const int players = game.tablePlayers[t];
        const int expected = t < survivors / S ? S : 0;
        if (players != expected) bad << "table " << t << " counts " << players << " players, " << expected << " expected; ";
    }
    if (game.stack[9] != kStageChips) bad << "the human starts the stage with " << game.stack[9] << "; ";
    // The blinds fall back at the next hand; the new table is full already.
    int seated = 0;
    for (int live = 0; live < 10; ++live)
        if (!game.seatEmpty[live] && game.stack[live] == kStageChips) ++seated;
    if (seated != S) bad << seated << " players with fresh chips at the live table of " << S << "; ";
    if (tournamentStartTime != static_cast<int>(clock_)) bad << "the blind clock did not restart; ";
    return bad.str();
}

// The tournament has ended: won only when nobody else holds chips that can
// still play, lost only with no chips left; either way the start screen.
std::string Tournament::checkEnd()
{
    std::ostringstream bad;
    if (startScreenShown != 1) bad << "the start screen is not shown after the end; ";
    if (game.stack[9] > 0) {
        const int S = game.tournamentTableSize;
        for (int k = S; k < seatsInPlay(); ++k)
            if (game.tournamentChips[k] > 0) bad << "won while seat " << k << " holds " << game.tournamentChips[k] << "; ";
        for (int s = 0; s < 9; ++s)
            if (!game.seatEmpty[s] && game.stack[s] >= game.bigBlind) bad << "won while live seat " << s << " can play; ";
    }
    return bad.str();
}

std::string Tournament::check()
{
    std::ostringstream bad;
    const int S = game.tournamentTableSize;
    const int T = game.tableCount;

    // Table 0 is the live table, seat for seat.
    for (int s = 0; s < S; ++s) {
        const int live = liveSeatOf(s);
        const int expected = live < 0 || game.seatEmpty[live] ? 0 : game.stack[live];
        if (game.tournamentChips[s] != expected)
            bad << "table 0 seat " << s << " holds " << game.tournamentChips[s] << ", the live seat " << expected << "; ";
    }
    int seated = 0;
    for (int live = 0; live < 10; ++live) {
        if (game.seatEmpty[live]) continue;
        ++seated;
        if (tournamentSeatOf(live) < 0) bad << "live seat " << live << " is no tournament seat; ";
    }
    if (seated > S) bad << seated << " players at the live table of " << S << " seats; ";

    // Chips: the live hand and the simulated ones only move them about.
    int total = 0;
    for (int k = 0; k < seatsInPlay(); ++k) total += game.tournamentChips[k];
    for (int k = seatsInPlay(); k < 108; ++k)
        if (game.tournamentChips[k] != 0) bad << "seat " << k << " beyond the tables holds chips; ";
    if (total != before_.chips) bad << "chips " << total << ", expected " << before_.chips << "; ";
    if (game.totalChips != total) bad << "total chips statistic " << game.totalChips << " of " << total << "; ";

    // Every entrant exactly once: the human, the other chip holders, the
    // finishers. Only once a hundred finishers are recorded may a player go
    // out without a record (and a shoot-out stage's losers, counted there).
    std::map<std::string, int> holders;
    for (int k = 0; k < seatsInPlay(); ++k) {
        if (game.tournamentChips[k] <= 0 || k == S - 1) continue;
        const std::string& name = game.tournamentNames[k];
        if (!holders.emplace(name, k).second) bad << name << " holds chips twice; ";
        if (!before_.holders.count(name)) bad << name << " came from nowhere; ";
        if (name == humanNickname_) bad << "the human's nickname holds chips at seat " << k << "; ";
    }
    std::set<std::string> finished;
    for (int i = 0; i < game.finisherCount; ++i) {
        const std::string& name = game.finishers[i];
        if (!finished.insert(name).second) bad << name << " finished twice; ";
        if (holders.count(name)) bad << name << " finished and holds chips; ";
        if (i >= before_.finishers && !before_.holders.count(name)) bad << name << " finished without chips to lose; ";
    }
    if (finished.count(humanNickname_)) bad << "the human is among the finishers; ";
    std::set<std::string> newFinishers(game.finishers + before_.finishers, game.finishers + game.finisherCount);
    for (const auto& [name, k] : before_.holders) {
        if (k == S - 1 || holders.count(name) || newFinishers.count(name)) continue;
        if (game.finisherCount < kMaxRecordedFinishers) bad << name << " vanished from seat " << k << "; ";
        else ++beyondHundred_;
    }
    const int counted = 1 + static_cast<int>(holders.size()) + game.finisherCount + beyondHundred_ + stageLosers_;
    if (counted != game.tournamentPlayers) bad << counted << " entrants counted of " << game.tournamentPlayers << "; ";

    // Nobody plays alone: while he has chips, somebody else at his table can
    // post the big blind (or the tournament has been won).
    if (game.stack[9] > 0 && game.handOver && ableLiveSeats() - (game.stack[9] >= game.bigBlind ? 1 : 0) < 1)
        bad << "the human is left alone at his table; ";

    // Tables: none over its seats, table 0 kept, the human never moved.
    for (int t = 0; t < T; ++t)
        if (game.tablePlayers[t] > S) bad << "table " << t << " counts " << game.tablePlayers[t] << " players; ";
    if (T < 1 || T > before_.tables) bad << "tables went from " << before_.tables << " to " << T << "; ";
    if (game.tournamentChips[S - 1] > 0 && game.tournamentNames[S - 1] != humanNickname_)
        bad << "the human's seat holds " << game.tournamentNames[S - 1] << "; ";
    return bad.str();
}

}  // namespace headless
