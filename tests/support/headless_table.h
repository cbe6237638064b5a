#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/table/betting_codes.h"

// Whole hands played without a window: the computer seats through the real
// betting loop, the human by a script through his real action handlers, no
// pauses and no sounds. Every action is logged with the state around it so
// the tests can check the rules of betting hand by hand.
namespace headless {

enum class HumanScript {
    FoldAtOnce,   // folds at his first decision
    AlwaysCall,   // checks or calls every time
    RandomLegal,  // folds, checks or calls, or raises by a random amount
    // Sees every card already dealt: raises with a hand that beats every
    // other one still in play, checks or folds with any other.
    KnowsTheCards,
    // Puts in as much as the game lets him at every decision: the raise
    // panel's all-in button in Pot Limit and No Limit (the largest raise
    // allowed, all his chips once they are within it), a raise in Limit; a
    // call where no raise is left.
    PushAllIn,
};

struct TableConfig {
    int structure = kNoLimit;
    int raiseCap = 4;         // 2, 3, 4 or 999
    int seats = 10;           // 2, 6, 8, 9 or 10, the human included
    int tactic = 4;           // the tactic slider's position
    int initialStake = 4000;
    int bigBlind = 40;
    int stackEach = 4000;     // every player's chips at the start
    // Each player starts instead with between half of stackEach and all of
    // it, in tens, drawn from the table's seed: uneven short stacks.
    bool mixedStacks = false;
    HumanScript human = HumanScript::AlwaysCall;
    // Keep the drawing, sound and pause log and play with sound on (the
    // sounds go to whatever device there is): for comparing whole runs.
    bool screenLog = false;

    std::string describe() const;
};

// One action: a computer seat's turn, or one click of the human.
struct ActionRecord {
    int street = 0;
    int seat = 0;
    bool human = false;
    bool dueBefore = false;      // the seat was marked to act
    bool inBettingBefore = false;
    int actionBefore = kActionNone, actionAfter = kActionNone;
    int betBefore = 0, betAfter = 0;
    int stack = 0;
    int levelBefore = 0, levelAfter = 0;
    int maxRaiseBefore = 0;      // Pot Limit: the pot after the seat's call (at least a big blind)
    // The most any other seat still in the betting could add beyond the
    // level: a raise of that much covers every opponent.
    int othersCoverBefore = 0;
    int ownRaisesBefore = 0, ownRaisesAfter = 0;
    int streetRaisesBefore = 0;  // all seats' bets and raises in the street
    bool allInAfter = false;
    // Another seat's bet changed during this action (seat number, else -1),
    // other than by being put all-in for its last chips without lifting the
    // level (a seat lifting the level raised without being asked).
    int otherSeatChanged = -1;
    // A seat with nothing behind and no all-in record after the action.
    int strandedSeat = -1;
    // A seat still in the betting that owes chips after the action and is
    // not marked to act, while the hand goes on (seat number, else -1).
    int owingNotDue = -1;

    bool operator==(const ActionRecord&) const = default;
};

struct HandResult {
    bool ended = false;
    // The settlement ran, and left no chips standing as bets: the pot was
    // paid out.
    bool settled = false;
    int betsLeft = 0;
    int chipsBefore = 0, chipsAfter = 0;
    int lowestStack = 0;         // the smallest stack after the settlement
    int lowestRemaining = 0;     // the smallest chips behind seen in the hand
    // A seat the settlement made pay more than it had put in when the hand
    // came to be settled (seat number, else -1), with both amounts.
    int settlementRaisedSeat = -1;
    int betAtSettlement = 0, betPaid = 0;
    std::vector<ActionRecord> log;
};

// A fresh engine object and a game that runs without pauses, sounds or a
// drawing log.
void startQuietGame();

// The human's side of the hand that is dealt, by script, through his real
// action handlers and the raise panel.
class ScriptedHuman {
public:
    ScriptedHuman(HumanScript script, std::uint32_t seed);

    // Plays the dealt hand to its end: he decides whenever he is asked, and
    // the street is ended for him as the click dispatcher would. `around`,
    // when given, is told before (true) and after (false) each of his clicks.
    // Whether the hand ended (one that makes no progress has not).
    bool playOut(const std::function<void(bool before)>& around = {});

    // When given, told of every state the human can leave the table in
    // mid-hand: before and after each of his clicks, and with the raise
    // panel open after each of its chip buttons.
    std::function<void()> step;

    // His decisions other than a fold that took him out of the betting:
    // all-in.
    int allInDecisions() const { return allIns_; }

private:
    void decide();
    void raise();
    void checkOn();

    HumanScript script_;
    std::uint32_t state_;
    int allIns_ = 0;
};

// Logs a whole hand's actions: every computer seat's turn through the
// betting loop's observer, and each click of the human between his
// clickBegins and clickEnds (a pending click is closed at the first
// computer pass it triggers). Installed as the loop's observer while it
// lives.
class HandRecorder {
public:
    HandRecorder();
    ~HandRecorder();
    HandRecorder(const HandRecorder&) = delete;
    HandRecorder& operator=(const HandRecorder&) = delete;

    // A hand is about to be dealt (the blinds not yet posted): its actions
    // go to `result`.
    void beginHand(HandResult& result);
    // The hand is dealt, or about to be: the chips it starts with.
    void dealt();
    void clickBegins();
    void clickEnds();
    // The hand is over: the settlement's checks and the chips after it.
    void endHand();

private:
    class Observer;
    Observer* observer_;
    HandResult* result_ = nullptr;
    int stackBefore_[10] = {};
};

class Table {
public:
    Table(const TableConfig& config, std::uint32_t seed);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Plays the next hand; a table that can no longer play a hand (the
    // human broke, or no opponent left) is set up afresh first.
    HandResult playHand();

    const TableConfig& config() const { return config_; }

    // Told of every state of the hands to come that the human can leave
    // the table in (ScriptedHuman::step).
    void watchEveryStep(std::function<void()> step) { human_.step = std::move(step); }

private:
    void setUp();
    bool canPlay() const;

    int nextStackDraw(int bound);

    TableConfig config_;
    ScriptedHuman human_;
    std::uint32_t stackDraws_;
    HandRecorder recorder_;
};

// The configurations the whole-hand tests sweep: every structure and raise
// cap, 2, 6 and 10 seats (every table size with allSizes), tactic 0, 4 and
// 10, ordinary, short and tournament-sized stacks and blinds.
std::vector<TableConfig> allConfigurations(HumanScript human, bool allSizes = false);

}  // namespace headless
