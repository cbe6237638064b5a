#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/headless_table.h"

// A whole tournament played without a window: the menu command's set-up,
// then hand after hand at the live table through the real continue click,
// the computer seats' betting loop and the settlement (which runs the
// tournament step), the human by a script. The calendar clock is injected
// and moves on by a fixed time per hand; every chance decision comes from
// the seeded generator. After every hand the tournament's rules can be
// checked against the state before it.
namespace headless {

struct TournamentConfig {
    int kind = 0;            // row of the menu's ten tournaments
    HumanScript human = HumanScript::FoldAtOnce;
    int tactic = 4;          // the opponents' tactic slider
    int screenWidth = 1280;  // below 899 the live table seats 8 and 6 differently
    int secondsPerHand = 40; // the blind clock's pace
    // Quick hands: the live hand is stood in for by one player of the live
    // table paying another a random part of his chips, so that thousands of
    // tournament steps cost little; the continue click's part (the short
    // stacks leaving, the blind level) is done as the game does it.
    bool quickLiveHands = false;

    std::string describe() const;
};

// How a tournament stands: still running, or ended won or lost.
enum class Outcome { Running, Won, Lost };

class Tournament {
public:
    Tournament(const TournamentConfig& config, std::uint32_t seed);
    ~Tournament();
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    // The tournament can go on: it runs, the human has chips and somebody
    // at his table to play against.
    bool canPlay() const;
    // One hand at the live table, from the continue click (none before the
    // first hand, which the set-up deals) to its settlement and the step.
    // Whether the hand ended.
    bool playHand();
    // What broke the tournament's rules in the last hand, measured against
    // the state before it ("" when nothing did).
    const std::string& violations() const { return lastError_; }

    // Plays on, continue click after continue click, until the tournament
    // has ended (lost at the first click after the human's chips are gone)
    // or maxHands hands have been played; stops at the first broken rule.
    Outcome playToEnd(int maxHands);
    Outcome outcome() const;
    // Shoot-out stages ended so far.
    int stagesEnded() const { return stages_; }

    int handsPlayed() const { return hands_; }
    // The human's decisions that put him all-in.
    int humanAllIns() const { return human_.allInDecisions(); }
    // Entrants out without a record: eliminated after the hundredth finisher,
    // or beaten at a shoot-out stage's end.
    int unrecordedExits() const { return beyondHundred_ + stageLosers_; }
    const TournamentConfig& config() const { return config_; }
    // Moves the injected calendar clock on.
    void passSeconds(int seconds);

private:
    struct Before {
        std::map<std::string, int> holders;  // name -> tournament seat
        int chips = 0;                       // all tournament chips
        int finishers = 0;
        int tables = 0;
        int stageClock = 0;                  // when the blind clock last started
    };
    Before snapshot() const;
    std::string checkNewHand(const int (&stackBefore)[10], const int (&emptyBefore)[10]) const;
    void playQuickHand();
    std::string check();
    std::string checkStageEnd();
    std::string checkEnd();

    TournamentConfig config_;
    ScriptedHuman human_;
    std::string humanNickname_;
    long long clock_;
    long long stageStart_;  // when the current stage's blind clock started
    int hands_ = 0;
    int beyondHundred_ = 0;
    int stageLosers_ = 0;
    int stages_ = 0;
    Before before_;
    std::string lastError_;
};

}  // namespace headless
