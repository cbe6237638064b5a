#include "support/headless_tournament.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/click_dispatcher.h"
#include "presentation/window_state.h"
#include "tournament/blind_levels.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_end.h"
#include "tournament/tournament_globals.h"
#include "tournament/tournament_kinds.h"

namespace headless {

namespace {

constexpr long long kClockStart = 1'700'000'000;
constexpr int kMaxRecordedFinishers = 100;

int seatsInPlay() { return game.tableCount * game.tournamentTableSize; }

constexpr int kStageChips = 4000;

// Live seats holding chips: in a tournament each of them plays on, however
// short of the big blind.
int liveSeatsWithChips()
{
    int n = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s] && game.stack[s] > 0) ++n;
    return n;
}

// The blind level a clock started `elapsed` seconds ago stands at: a new
// one every five minutes, the sixteenth the last.
int levelAfter(long long elapsed)
{
    const long long level = elapsed / 300;
    return static_cast<int>(level < 0 ? 0 : level > 15 ? 15 : level);
}

constexpr int kBigBlinds[16] = {40, 60, 80, 100, 120, 160, 200, 300, 400, 500, 1000, 1500, 2000, 3000, 4000, 5000};

}  // namespace

std::string TournamentConfig::describe() const
{
    static const char* scripts[] = {"fold", "call", "random", "knows the cards", "all-in"};
    std::ostringstream out;
    out << tournamentKindTable[kind].menuCaption << ", human " << scripts[static_cast<int>(human)] << ", tactic "
        << tactic << ", screen " << screenWidth;
    return out.str();
}

Tournament::Tournament(const TournamentConfig& config, std::uint32_t seed)
    : config_(config), human_(config.human, seed), clock_(kClockStart), stageStart_(kClockStart)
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
        if (!game.seatEmpty[s] && game.stack[s] > 0) return true;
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
        if (!game.seatEmpty[s] && game.stack[s] < 1) game.seatEmpty[s] = 1;
    }
    applyTournamentBlindLevel();
    int seated[10], n = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s] && game.stack[s] > 0) seated[n++] = s;
    if (n >= 2) {
        const int loser = seated[random(n)];
        int winner = seated[random(n - 1)];
        if (winner == loser) winner = seated[n - 1];
        int amount = random(game.stack[loser] + 1);
        // An opponent who would be left short of the big blind went all-in,
        // and lost the rest too. (The human is spared it, so that most
        // tournaments run down to their last table.)
        if (loser != 9 && game.stack[loser] - amount < game.bigBlind) amount = game.stack[loser];
        game.stack[loser] -= amount;
        game.stack[winner] += amount;
    }
    game.advanceTournament(liveSeatsWithChips());
}

// What the continue click may do to the live table: the busted leave, the
// blinds go in, but nobody who holds chips goes anywhere, and the blinds
// are those of the level the stage's clock has reached.
std::string Tournament::checkNewHand(const int (&stackBefore)[10], const int (&emptyBefore)[10]) const
{
    std::ostringstream bad;
    for (int s = 0; s < 9; ++s) {
        const bool held = !emptyBefore[s] && stackBefore[s] > 0;
        if (held && game.seatEmpty[s]) bad << "live seat " << s << " left at the new hand holding " << stackBefore[s] << "; ";
        if (held && !game.seatEmpty[s] && game.stack[s] != stackBefore[s])
            bad << "live seat " << s << " went from " << stackBefore[s] << " to " << game.stack[s] << " at the new hand; ";
        if (!emptyBefore[s] && stackBefore[s] <= 0 && !game.seatEmpty[s]) bad << "busted live seat " << s << " stays; ";
    }
    const int level = levelAfter(clock_ - stageStart_);
    if (game.bigBlind != kBigBlinds[level] || game.blindLevel != level + 1)
        bad << "big blind " << game.bigBlind << " at level " << game.blindLevel << " after " << clock_ - stageStart_
            << " s of the stage, " << kBigBlinds[level] << " at level " << level + 1 << " expected; ";
    return bad.str();
}

bool Tournament::playHand()
{
    const bool quick = config_.quickLiveHands;
    std::string newHand;
    if (hands_ > 0 || quick) {
        passSeconds(config_.secondsPerHand);
        int stackBefore[10], emptyBefore[10];
        std::copy(game.stack, game.stack + 10, stackBefore);
        std::copy(game.seatEmpty, game.seatEmpty + 10, emptyBefore);
        if (quick) playQuickHand();
        else nextHandClick();
        // A human put all-in by his blind sees the whole hand settled inside
        // the click; there is nothing left between the click and the deal.
        if (!quick && !game.handOver) newHand = checkNewHand(stackBefore, emptyBefore);
    } else {
        const int level = levelAfter(clock_ - stageStart_);
        if (game.bigBlind != kBigBlinds[level]) newHand = "the first hand's big blind is not the first level's; ";
        // The first hand takes its time too: a stage it ends restarts the
        // clock at a later second than the set-up started it.
        passSeconds(1);
    }
    const bool ended = quick || human_.playOut();
    ++hands_;
    lastError_ = newHand;
    if (!ended) lastError_ += "the hand did not end; ";
    if (tournamentMode == 1 && tournamentStartTime != before_.stageClock) {
        ++stages_;
        stageStart_ = clock_;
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
    // The new stage is played from the first level on: nobody is measured
    // against the last stage's blinds.
    if (game.bigBlind != kBigBlinds[0]) bad << "the new stage starts at a big blind of " << game.bigBlind << "; ";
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
            if (!game.seatEmpty[s] && game.stack[s] > 0) bad << "won while live seat " << s << " holds " << game.stack[s] << "; ";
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

    // Nobody plays alone: while he has chips, somebody else at his table
    // holds chips too (or the tournament has been won).
    if (game.stack[9] > 0 && game.handOver && liveSeatsWithChips() < 2) bad << "the human is left alone at his table; ";

    // Tables: none over its seats, table 0 kept, the human never moved.
    for (int t = 0; t < T; ++t)
        if (game.tablePlayers[t] > S) bad << "table " << t << " counts " << game.tablePlayers[t] << " players; ";
    if (T < 1 || T > before_.tables) bad << "tables went from " << before_.tables << " to " << T << "; ";
    if (game.tournamentChips[S - 1] > 0 && game.tournamentNames[S - 1] != humanNickname_)
        bad << "the human's seat holds " << game.tournamentNames[S - 1] << "; ";
    return bad.str();
}

}  // namespace headless
