#include "support/headless_table.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "engine/table/seat_state.h"
#include "platform/test_hooks.h"
#include "support/fresh_game.h"
#include "support/poker_reference.h"

namespace headless {

namespace {

// Computer seats of each table size on a wide screen.
std::vector<int> computerSeats(int seats)
{
    switch (seats) {
    case 2: return {4};
    case 6: return {1, 2, 4, 6, 7};
    case 8: return {0, 1, 2, 3, 4, 6, 7};
    case 9: return {0, 1, 2, 3, 4, 6, 7, 8};
    default: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
}

// The positions the click dispatcher hands to the human's action handler.
struct ClickAt {
    int x, row;
};
constexpr ClickAt kFoldClick[2] = {{100, 320}, {100, 365}};   // Limit, the others
constexpr ClickAt kCallClick[2] = {{100, 250}, {100, 345}};
constexpr ClickAt kRaiseClick[2] = {{400, 250}, {300, 250}};

// Chip buttons of the raise panel (x, row + 20) and its OK button.
constexpr ClickAt kChipButtons[] = {{200, 260}, {250, 260}, {320, 260}, {380, 260},
                                    {200, 320}, {250, 320}, {320, 320}, {380, 320}};
constexpr ClickAt kPanelOk = {287, 360};
constexpr ClickAt kPanelAllIn = {415, 210};

struct Snapshot {
    int bet[10];
    int stack[10];
    int raises[10];
    int toAct[10];
    int outOfBetting[10];
    int action[10];
    int level;
    int betsInHand;
    int street;
    int cover[10];
};

// Every chip bet in the hand so far: the pot as the bets make it.
int betsInHand(const Game& g)
{
    int pot = 0;
    for (int b : g.bet) pot += b;
    return pot;
}

Snapshot take(Game& g)
{
    Snapshot s{};
    for (int k = 0; k < 10; ++k) {
        s.bet[k] = g.bet[k];
        s.stack[k] = g.stack[k];
        s.raises[k] = g.raisesInStreet[k];
        s.toAct[k] = g.toAct[k];
        s.outOfBetting[k] = g.outOfBetting[k];
        s.action[k] = g.action[k];
    }
    s.level = g.betLevel(0);
    s.betsInHand = betsInHand(g);
    for (int k = 0; k < 10; ++k) {
        s.cover[k] = 0;
        for (int o = 0; o < 10; ++o) {
            if (o == k || g.seatEmpty[o] || g.outOfBetting[o] || seatAllIn(g, o)) continue;
            s.cover[k] = std::max(s.cover[k], g.stack[o] - s.level);
        }
    }
    s.street = street;
    return s;
}

ActionRecord compare(Game& g, int seat, bool human, const Snapshot& before)
{
    ActionRecord r;
    r.street = before.street;
    r.seat = seat;
    r.human = human;
    r.dueBefore = before.toAct[seat] != 0;
    r.inBettingBefore = before.outOfBetting[seat] == 0;
    r.actionBefore = before.action[seat];
    r.actionAfter = g.action[seat];
    r.betBefore = before.bet[seat];
    r.betAfter = g.bet[seat];
    r.stack = g.stack[seat];
    r.levelBefore = before.level;
    r.levelAfter = g.betLevel(0);
    // Pot Limit: a raise on top of the call as large as the pot after that
    // call, and a big blind at least.
    r.maxRaiseBefore = std::max(before.betsInHand + std::max(0, before.level - before.bet[seat]), g.bigBlind);
    r.othersCoverBefore = before.cover[seat];
    r.ownRaisesBefore = before.raises[seat];
    r.ownRaisesAfter = g.raisesInStreet[seat];
    for (int k = 0; k < 10; ++k) r.streetRaisesBefore += before.raises[k];
    r.allInAfter = seatAllIn(g, seat);
    for (int k = 0; k < 10; ++k) {
        if (k == seat || g.bet[k] == before.bet[k]) continue;
        const bool putAllIn = g.bet[k] == g.stack[k] && seatAllIn(g, k) && g.bet[k] <= before.level;
        if (!putAllIn && r.otherSeatChanged < 0) r.otherSeatChanged = k;
    }
    const bool handGoesOn = g.handOver == 0 && g.handState != 5;
    for (int k = 0; k < 10 && handGoesOn; ++k) {
        if (g.seatEmpty[k] || g.outOfBetting[k] || seatAllIn(g, k)) continue;
        if (g.bet[k] < r.levelAfter && g.toAct[k] == 0 && r.owingNotDue < 0) r.owingNotDue = k;
    }
    for (int k = 0; k < 10; ++k) {
        if (g.seatEmpty[k] || seatFolded(g, k) || g.stack[k] <= 0) continue;
        if (g.bet[k] >= g.stack[k] && !seatAllIn(g, k) && r.strandedSeat < 0) r.strandedSeat = k;
    }
    return r;
}

int chipsOnTable(const Game& g)
{
    int sum = 0;
    for (int k = 0; k < 10; ++k)
        if (!g.seatEmpty[k]) sum += g.stack[k];
    return sum;
}

}  // namespace

// Logs every computer seat's turn through the loop's observer, and closes a
// pending human action at the first computer pass it triggers.
class HandRecorder::Observer : public opponents::LoopObserver {
public:
    HandResult* result = nullptr;

    void humanBegins(Game& g)
    {
        humanPending_ = true;
        humanBefore_ = take(g);
    }

    void humanEnds(Game& g)
    {
        if (!humanPending_) return;
        humanPending_ = false;
        push(compare(g, 9, true, humanBefore_));
    }

    void loopEntered(const Game& g, int) override { humanEnds(const_cast<Game&>(g)); }

    void handSettling(const Game& g) override
    {
        settling_ = true;
        for (int k = 0; k < 10; ++k) betAtSettlement_[k] = g.bet[k];
    }

    // What each seat paid in the end against what it had put in when the
    // settlement began: the settlement may give chips back, never take more.
    void checkSettlement(const Game& g, const int stackBefore[10])
    {
        if (!result || !settling_) return;
        for (int k = 0; k < 10; ++k) {
            if (g.seatEmpty[k]) continue;
            const int paid = stackBefore[k] - g.stack[k] + g.potParts[k][2];
            if (paid > betAtSettlement_[k] && result->settlementRaisedSeat < 0) {
                result->settlementRaisedSeat = k;
                result->betAtSettlement = betAtSettlement_[k];
                result->betPaid = paid;
            }
        }
    }

    void handBegins() { settling_ = false; humanPending_ = false; }
    bool settling() const { return settling_; }

    void seatServed(const Game& cg, int seat, bool after) override
    {
        Game& g = const_cast<Game&>(cg);
        if (!after) {
            seatBefore_ = take(g);
            return;
        }
        push(compare(g, seat, false, seatBefore_));
    }

private:
    void push(const ActionRecord& r)
    {
        if (!result) return;
        result->log.push_back(r);
        for (int k = 0; k < 10; ++k) {
            if (game.seatEmpty[k]) continue;
            result->lowestRemaining = std::min(result->lowestRemaining, game.stack[k] - game.bet[k]);
        }
    }

    bool humanPending_ = false;
    bool settling_ = false;
    int betAtSettlement_[10] = {};
    Snapshot humanBefore_{};
    Snapshot seatBefore_{};
};

HandRecorder::HandRecorder() : observer_(new Observer) { opponents::loopObserver = observer_; }

HandRecorder::~HandRecorder()
{
    if (opponents::loopObserver == observer_) opponents::loopObserver = nullptr;
    delete observer_;
}

void HandRecorder::beginHand(HandResult& result)
{
    opponents::loopObserver = observer_;
    result_ = &result;
    observer_->result = &result;
    observer_->handBegins();
    result.lowestRemaining = std::numeric_limits<int>::max();
}

void HandRecorder::dealt()
{
    for (int k = 0; k < 10; ++k) stackBefore_[k] = game.stack[k];
    if (result_) result_->chipsBefore = chipsOnTable(game);
}

void HandRecorder::clickBegins() { observer_->humanBegins(game); }

void HandRecorder::clickEnds() { observer_->humanEnds(game); }

void HandRecorder::endHand()
{
    observer_->humanEnds(game);
    if (!result_) return;
    HandResult& result = *result_;
    observer_->checkSettlement(game, stackBefore_);
    result.settled = observer_->settling() && game.handOver != 0;
    result.betsLeft = 0;
    for (int k = 0; k < 10; ++k) result.betsLeft += game.bet[k];
    result.chipsAfter = chipsOnTable(game);
    result.lowestStack = std::numeric_limits<int>::max();
    for (int k = 0; k < 10; ++k)
        if (!game.seatEmpty[k]) result.lowestStack = std::min(result.lowestStack, game.stack[k]);
    observer_->result = nullptr;
    result_ = nullptr;
}

void startQuietGame()
{
    // No pauses and no drawing log: every read of the tick counter moves it
    // far past any pause, and nothing drawn is kept.
    platform::hooks().reset();
    platform::hooks().setLogging(false);
    platform::hooks().injectTicks(0, 1000000);
    freshGame();
    gameKind = 1;
    street = 0;
    soundOn = 0;
    soundResult = 0;
    gameSpeed = 598;
    spriteFrame = 1;
    tournamentMode = 0;
    centreImageShown = 0;
}

std::string TableConfig::describe() const
{
    static const char* scripts[] = {"fold", "call", "random", "knows the cards", "all-in"};
    std::ostringstream out;
    out << "structure " << structure << " cap " << raiseCap << " seats " << seats << " tactic " << tactic
        << " stake " << initialStake << " stack " << stackEach << (mixedStacks ? " mixed" : "") << " blind "
        << bigBlind << " human "
        << scripts[static_cast<int>(human)];
    return out.str();
}

Table::Table(const TableConfig& config, std::uint32_t seed)
    : config_(config), human_(config.human, seed), stackDraws_(seed * 40503u + 7u)
{
    seedRandomWith(seed);
    setUp();
}

Table::~Table() { platform::hooks().reset(); }

void Table::setUp()
{
    startQuietGame();
    if (config_.screenLog) {
        platform::hooks().setLogging(true);
        soundOn = 1;
    }
    skipDelays = 1;
    playersAtTable = config_.seats;
    game.countBetsMode = 1;
    game.structure = config_.structure;
    game.raiseCap = config_.raiseCap;
    game.bigBlind = config_.bigBlind;
    game.initialStake = config_.initialStake;
    game.tableSize = config_.seats;
    game.playersInHand = config_.seats;
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 1;
        game.stack[s] = 0;
        game.seatResult[s] = -1;
    }
    const auto startingStack = [this] {
        if (!config_.mixedStacks) return config_.stackEach;
        const int half = config_.stackEach / 2;
        return half + 10 * nextStackDraw(half / 10 + 1);
    };
    for (int s : computerSeats(config_.seats)) {
        game.seatEmpty[s] = 0;
        game.stack[s] = startingStack();
    }
    game.seatEmpty[9] = 0;
    game.stack[9] = startingStack();
    tacticPosition = config_.tactic;
    game.applyTactic(config_.tactic);
    game.firstSeat = 9;
}

int Table::nextStackDraw(int bound)
{
    stackDraws_ = stackDraws_ * 1103515245u + 12345u;
    return static_cast<int>((stackDraws_ >> 16) % static_cast<unsigned>(bound));
}

bool Table::canPlay() const
{
    if (game.stack[9] < game.bigBlind) return false;
    for (int s = 0; s < 9; ++s)
        if (!game.seatEmpty[s] && game.stack[s] >= game.bigBlind) return true;
    return false;
}

// The next seat's turn to post the small blind.
static void moveButton()
{
    for (int k = 1; k <= 10; ++k) {
        const int s = (game.firstSeat + k) % 10;
        if (!game.seatEmpty[s] && (s == 9 || game.stack[s] >= game.bigBlind)) {
            game.firstSeat = s;
            return;
        }
    }
}

HandResult Table::playHand()
{
    if (!canPlay()) setUp();
    HandResult result;
    moveButton();
    game.resetHand();
    recorder_.beginHand(result);
    recorder_.dealt();
    game.postBlinds();
    skipDelays = 1;
    game.dealHand();

    result.ended = human_.playOut([this](bool before) {
        if (before) recorder_.clickBegins();
        else recorder_.clickEnds();
    });
    recorder_.endHand();
    return result;
}

ScriptedHuman::ScriptedHuman(HumanScript script, std::uint32_t seed)
    : script_(script), state_(seed * 2654435761u + 1u)
{
}

bool ScriptedHuman::playOut(const std::function<void(bool before)>& around)
{
    auto click = [&](void (ScriptedHuman::*what)()) {
        if (step) step();
        if (around) around(true);
        (this->*what)();
        if (around) around(false);
        if (step) step();
    };
    // Each round the human decides, or the street is ended for him as the
    // click dispatcher would; a hand that makes no progress has not ended.
    for (int round = 0; round < 200 && game.handOver == 0 && game.handState != 5; ++round) {
        if (game.outOfBetting[9] == 0 && game.toAct[9] != 0) {
            click(&ScriptedHuman::decide);
        } else if (game.outOfBetting[9] == 0) {
            // Nobody asks him, but the street goes on only after a click of
            // his: the check button shown once more.
            click(&ScriptedHuman::checkOn);
        } else if (street == 0) {
            game.endPreflop();
        } else {
            game.endStreet();
        }
    }
    return game.handOver != 0 || game.handState == 5;
}

namespace {

// The whole deal is drawn at once: whether the human's cards beat every
// other seat still in the hand once the board is out.
bool humanHoldsTheWinner()
{
    const std::int64_t his = reference::bestTexas(game.humanHoleCards, game.board);
    for (int s = 0; s < 9; ++s) {
        if (game.seatEmpty[s] || seatFolded(game, s)) continue;
        if (reference::bestTexas(game.holeCards[s], game.board) >= his) return false;
    }
    return true;
}

}  // namespace

void ScriptedHuman::decide()
{
    const int layout = game.structure == kLimit ? 0 : 1;
    int choice = 1;  // 0 fold, 1 check or call, 2 raise
    if (script_ == HumanScript::FoldAtOnce) {
        choice = 0;
    } else if (script_ == HumanScript::KnowsTheCards) {
        const bool free = game.betLevel(0) <= game.bet[9];
        choice = humanHoldsTheWinner() ? 2 : free ? 1 : 0;
        if (choice == 2 && game.stack[9] <= game.betLevel(0)) choice = 1;
    } else if (script_ == HumanScript::PushAllIn) {
        choice = game.stack[9] > game.betLevel(0) ? 2 : 1;
    } else if (script_ == HumanScript::RandomLegal) {
        state_ = state_ * 1103515245u + 12345u;
        const int r = static_cast<int>((state_ >> 16) % 100);
        choice = r < 15 ? 0 : (r < 70 ? 1 : 2);
        // A raise needs chips beyond the amount to match; without them the
        // game answers with a warning box instead.
        if (choice == 2 && game.stack[9] <= game.betLevel(0)) choice = 1;
    }
    const int betBefore = game.bet[9];
    const bool inBetting = game.outOfBetting[9] == 0;
    if (choice == 0) game.humanActionClick(kFoldClick[layout].x, kFoldClick[layout].row);
    else if (choice == 1) game.humanActionClick(kCallClick[layout].x, kCallClick[layout].row);
    else raise();
    // A raise beyond the cap is refused without a word: he calls instead.
    const bool callsWhenRefused = script_ == HumanScript::KnowsTheCards || script_ == HumanScript::PushAllIn;
    if (choice == 2 && callsWhenRefused && game.bet[9] == betBefore && game.toAct[9] != 0
        && game.handState < 5)
        game.humanActionClick(kCallClick[layout].x, kCallClick[layout].row);
    // Out of the betting without a fold, or marked all-in by a hand that
    // ended at once: all-in.
    if (choice != 0 && inBetting && (game.outOfBetting[9] != 0 || game.allInRecord[9].street != 0)) ++allIns_;
}

void ScriptedHuman::checkOn()
{
    const int layout = game.structure == kLimit ? 0 : 1;
    game.humanActionClick(kCallClick[layout].x, kCallClick[layout].row);
}

void ScriptedHuman::raise()
{
    const int layout = game.structure == kLimit ? 0 : 1;
    game.humanActionClick(kRaiseClick[layout].x, kRaiseClick[layout].row);
    if (game.handState < 10) return;
    const int state = game.handState;
    if (script_ == HumanScript::PushAllIn) {
        // The all-in button makes the raise itself.
        game.raisePanelClick(state, kPanelAllIn.x, kPanelAllIn.row);
        if (step) step();
        if (game.handState >= 10) {
            game.handState = state == 10 ? 1 : 4;
            game.humanActionClick(kCallClick[1].x, kCallClick[1].row);
        }
        return;
    }
    // The raise panel: one to three chip buttons, then OK.
    state_ = state_ * 1103515245u + 12345u;
    const int clicks = 1 + static_cast<int>((state_ >> 16) % 3);
    for (int i = 0; i < clicks; ++i) {
        state_ = state_ * 1103515245u + 12345u;
        // Who knows he holds the winner bets big: the largest chip.
        const ClickAt& chip = kChipButtons[script_ == HumanScript::KnowsTheCards ? 7 : (state_ >> 16) % 8];
        game.raisePanelClick(state, chip.x, chip.row);
        if (step) step();
    }
    game.raisePanelClick(state, kPanelOk.x, kPanelOk.row);
    // A panel that did not take the bet is left as a call out of raise mode.
    if (game.handState >= 10) {
        game.handState = state == 10 ? 1 : 4;
        game.humanActionClick(kCallClick[1].x, kCallClick[1].row);
    }
}

std::vector<TableConfig> allConfigurations(HumanScript human, bool allSizes)
{
    struct Money {
        int stake, stack, blind;
        bool mixed;
    };
    // Ordinary stakes and blinds of the options screen, uneven short stacks
    // of a few big blinds, and tournament-sized stacks with blinds up to 5000.
    constexpr Money kMoney[] = {{1000, 1000, 20, false}, {4000, 4000, 40, false}, {4000, 4000, 200, false},
                                {1000, 250, 40, true},   {4000, 1500, 200, true}, {4000, 60000, 1000, false},
                                {4000, 150000, 5000, false}};
    const std::vector<int> sizes = allSizes ? std::vector<int>{2, 6, 8, 9, 10} : std::vector<int>{2, 6, 10};
    std::vector<TableConfig> configs;
    for (int structure : {kLimit, kPotLimit, kNoLimit})
        for (int cap : {2, 3, 4, 999})
            for (int seats : sizes)
                for (int tactic : {0, 4, 10})
                    for (const Money& m : kMoney) {
                        TableConfig c;
                        c.structure = structure;
                        c.raiseCap = cap;
                        c.seats = seats;
                        c.tactic = tactic;
                        c.initialStake = m.stake;
                        c.stackEach = m.stack;
                        c.bigBlind = m.blind;
                        c.mixedStacks = m.mixed;
                        c.human = human;
                        configs.push_back(c);
                    }
    return configs;
}

}  // namespace headless
