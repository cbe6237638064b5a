#pragma once

// The game file: a whole game, down to the middle of a hand, as one line of
// tokens. Every integer is its decimal digits (a minus sign when negative)
// and one blank, every string its characters and one blank; a card is two
// integers, suit then rank. There is no header, version, count or line
// break: the 7064 tokens come in 41 groups, always in the order below, and
// the first index of every array runs slowest.
//
// visitGameFile walks the tokens in that order, so the writer and the
// reader cannot disagree about it. Each field carries the values a file may
// hold for it: the reader refuses anything else before the game is touched.

#include <cstddef>

#include "engine/game.h"

namespace game_file {

inline constexpr int kTokenCount = 7064;

// The largest chip amount a file may hold. It lies far above anything a
// table or a tournament can reach (108 entrants of at most 8000 chips), and
// ten of them still add up inside an int.
inline constexpr int kMaxChips = 10'000'000;
// Counters (raises, actions, all-ins) share the bound.
inline constexpr int kMaxCount = kMaxChips;

// The values a field accepts: lo..hi, or with a list only the listed ones.
struct Accepts {
    int lo;
    int hi;
    int count = 0;
    int values[8] = {};

    constexpr bool operator()(int v) const
    {
        if (v < lo || v > hi) return false;
        if (count == 0) return true;
        for (int i = 0; i < count; ++i)
            if (values[i] == v) return true;
        return false;
    }
};

inline constexpr Accepts kAnyNumber{-2147483647 - 1, 2147483647};
inline constexpr Accepts kFlag{0, 1};
inline constexpr Accepts kSeat{0, 9};
inline constexpr Accepts kChips{0, kMaxChips};
inline constexpr Accepts kPositiveChips{1, kMaxChips};
inline constexpr Accepts kCount{0, kMaxCount};
inline constexpr Accepts kSuit{-1, 3};
inline constexpr Accepts kRank{-1, 12};
inline constexpr Accepts kHandValue{0, 1812};
// The pairs value a seat is playing by: the computers' board discount takes
// what the board alone makes off it, at every river decision, so it can fall
// below zero.
inline constexpr Accepts kDiscountedValue{-kMaxCount, 1812};
inline constexpr Accepts kTrait{0, 10};
inline constexpr Accepts kAnalyserKind{0, 9};
inline constexpr Accepts kActionCode{-1, 20, 6, {-1, 0, 1, 5, 10, 20}};
inline constexpr Accepts kHandState{0, 11, 7, {0, 1, 3, 4, 5, 10, 11}};
// The hand state the raise panel returns to.
inline constexpr Accepts kSavedHandState{0, 5, 5, {0, 1, 3, 4, 5}};
inline constexpr Accepts kAllInStreet{0, 22, 6, {0, 1, 2, 3, 4, 22}};
inline constexpr Accepts kGameKind{1, 2};
inline constexpr Accepts kStreet{0, 3};
inline constexpr Accepts kTableSize{2, 10};
inline constexpr Accepts kPlayersInHand{1, 10};
inline constexpr Accepts kFreeSeat{-1, 8};
inline constexpr Accepts kOpenerState{0, 2};
inline constexpr Accepts kFlowMode{0, 9, 4, {0, 1, 8, 9}};
inline constexpr Accepts kStructure{kLimit, kNoLimit};
inline constexpr Accepts kScreenMode{0, 5};
inline constexpr Accepts kOptionsSection{0, 16, 7, {0, 1, 2, 3, 4, 5, 16}};
inline constexpr Accepts kComputerAction{-10, 20, 7, {-10, -1, 0, 1, 5, 10, 20}};
// Connectedness of the board: three two-digit groups.
inline constexpr Accepts kStraightCode{0, 999999};
// A seat a pot level is paid to, or -1 for one beaten at that level.
inline constexpr Accepts kPotSeat{-1, 9};
// -1 while the seat plays; other values are only ever brought by a file.
inline constexpr Accepts kSeatResult{-1, kMaxChips};
inline constexpr Accepts kBetPanelState{0, 77, 3, {0, 75, 77}};
inline constexpr Accepts kBetControlsLock{0, 117, 2, {0, 117}};
// With counted bets the raise cap is 2 or 3 raises per player, 4 for all
// players together, or 999 for none; otherwise it is a maximum bet.
inline constexpr Accepts kRaiseCapCount{2, 999, 4, {2, 3, 4, 999}};

// The globals outside the engine object that the file carries.
struct FileGlobals {
    int gameKind;
    int street;
    int handTiebreak[10];
    int handRanks[10];
    int screenMode;
    char playerName[27];
    int betPanelRepaintState;
    int betControlsLocked;
    int savedHandState;
    int suppressReopen;
};

FileGlobals liveGlobals();
void commitGlobals(const FileGlobals& w);

// Walks every token of the file in order. The visitor offers
//   group(description)          before each of the 41 groups,
//   number(field, accepts)      an integer token,
//   card(field)                 two integer tokens, suit and rank,
//   text(field, capacity)       a string token into a char buffer.
// G and W may be const (writing) or not (reading).
template <class V, class G, class W>
void visitGameFile(V& v, G& g, W& w)
{
    v.group("the computer seats' hole cards");
    for (auto& seat : g.holeCards)
        for (auto& c : seat) v.card(c);
    v.group("the human's hole cards");
    for (auto& c : g.humanHoleCards) v.card(c);
    v.group("the board");
    for (auto& c : g.board) v.card(c);
    v.group("the human's hand");
    for (auto& c : g.humanHand) v.card(c);
    v.group("the computer seats' hands");
    for (auto& seat : g.seatHand)
        for (auto& c : seat) v.card(c);
    v.group("the computer seats' combinations");
    for (auto& combination : g.combinations)
        for (auto& seat : combination)
            for (auto& c : seat) v.card(c);
    v.group("the human's combinations");
    for (auto& combination : g.humanCombos)
        for (auto& c : combination) v.card(c);
    v.group("the board copy and the best five cards");
    for (auto& c : g.workBlock) v.card(c);
    v.group("the hand state");
    v.number(g.handState, kHandState);
    v.group("the chips at the start of the hand");
    for (auto& chips : g.stack) v.number(chips, kChips);

    v.group("the pairs analysis marks");
    for (auto& slot : g.handBasic.mark)
        for (auto& m : slot) v.number(m, kFlag);
    v.group("the straight analysis marks");
    for (auto& slot : g.handStrait.mark)
        for (auto& m : slot) v.number(m, kFlag);
    v.group("the flush analysis marks");
    for (auto& slot : g.handFlash.mark)
        for (auto& m : slot) v.number(m, kFlag);
    v.group("the pairs analysis kinds");
    for (auto& k : g.handBasic.kind) v.number(k, kAnalyserKind);
    v.group("the straight analysis kinds");
    for (auto& k : g.handStrait.kind) v.number(k, kAnalyserKind);
    v.group("the flush analysis kinds");
    for (auto& k : g.handFlash.kind) v.number(k, kAnalyserKind);
    v.group("the pairs analysis values");
    for (auto& value : g.handBasic.value) v.number(value, kDiscountedValue);
    v.group("the straight analysis values");
    for (auto& value : g.handStrait.value) v.number(value, kHandValue);
    v.group("the flush analysis values");
    for (auto& value : g.handFlash.value) v.number(value, kHandValue);

    v.group("the game kind and the street");
    v.number(w.gameKind, kGameKind);
    v.number(w.street, kStreet);
    v.group("the human's action count");
    v.number(g.humanActionCount, kCount);
    v.group("the seat results");
    for (auto& r : g.seatResult) v.number(r, kSeatResult);
    v.group("the computers in the street and the flow mode");
    v.number(g.computersInStreet, kCount);
    v.number(g.flowMode, kFlowMode);
    v.group("the seat profiles");
    for (auto& p : g.seatProfiles) {
        v.number(p.bluff, kTrait);
        v.number(p.aggression, kTrait);
        v.number(p.looseness, kTrait);
        v.text(p.name, sizeof p.name);
    }
    v.group("the seats' tie-breaks and places");
    for (int i = 0; i < 10; ++i) {
        v.number(w.handTiebreak[i], kAnyNumber);
        v.number(w.handRanks[i], kAnyNumber);
        v.number(g.seatEmpty[i], kFlag);
        v.number(g.opponentInUse[i], kFlag);
        v.number(g.raisesFaced[i], kCount);
        v.number(g.openerState[i], kOpenerState);
    }
    v.group("the streets asked and the option choices");
    for (int i = 0; i < 4; ++i) {
        v.number(g.humanAskedInStreet[i], kFlag);
        v.number(g.raiseCapOptions[i], kChips);
        v.number(g.bigBlindOptions[i], kChips);
    }
    v.group("the free seats");
    for (int i = 0; i < 6; ++i) v.number(g.freeSeats[i], kFreeSeat);
    v.group("the table settings");
    v.number(g.initialStake, kPositiveChips);
    v.number(g.raiseCap, kPositiveChips);
    v.number(g.bigBlind, kPositiveChips);
    v.number(g.tableSize, kTableSize);
    v.number(g.playersInHand, kPlayersInHand);
    v.group("the seats' betting");
    for (int i = 0; i < 10; ++i) {
        v.number(g.action[i], kActionCode);
        v.number(g.toAct[i], kFlag);
        v.number(g.bet[i], kChips);
        v.number(g.outOfBetting[i], kFlag);
        v.number(g.plannedBetEarly[i], kChips);
        v.number(g.plannedBetLate[i], kChips);
    }
    v.group("the loop seat, the raise amount, the first seat and the hand end");
    v.number(g.loopSeat, kSeat);
    v.number(g.raisePanelAmount, kChips);
    v.number(g.firstSeat, kSeat);
    v.number(g.handOver, kFlag);
    v.group("the board ratings");
    for (auto& value : g.boardValue) v.number(value, kHandValue);
    v.number(g.boardStraightCode, kStraightCode);
    v.group("the character names");
    for (auto& name : g.characterNames) v.text(name, sizeof name);
    v.group("the screen and the last actions");
    v.number(w.screenMode, kScreenMode);
    v.number(g.lastActorSeat, kSeat);
    v.number(g.countBetsMode, kFlag);
    v.number(g.lastComputerAction, kComputerAction);
    v.number(g.optionsSection, kOptionsSection);
    v.group("the last raise, the all-ins, the street's bet and the structure");
    v.number(g.lastRaiseAmount, kChips);
    v.number(g.allInCount, kCount);
    v.number(g.betMadeInStreet, kFlag);
    v.number(g.structure, kStructure);
    v.group("the seats' raises and all-ins");
    for (int i = 0; i < 10; ++i) {
        v.number(g.raisesInStreet[i], kCount);
        v.number(g.raisesAtLastBet[i], kCount);
        v.number(g.allInRecord[i].street, kAllInStreet);
        v.number(g.allInRecord[i].share, kChips);
    }
    v.group("the player's name");
    v.text(w.playerName, sizeof w.playerName);
    v.group("the pots");
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            v.number(g.potEligible[i][j], kPotSeat);
            v.number(g.potWinnings[i][j], kChips);
        }
        v.number(g.potLevel[i], kChips);
        for (auto& part : g.potParts[i]) v.number(part, kChips);
    }
    v.group("the seats' last bets");
    for (auto& b : g.lastBet) v.number(b, kChips);
    v.group("the pot");
    v.number(g.pot, kChips);
    v.group("the seats' amount texts");
    for (auto& text : g.seatAmountText) v.text(text, sizeof text);
    v.group("the bet controls");
    v.number(w.betPanelRepaintState, kBetPanelState);
    v.number(w.betControlsLocked, kBetControlsLock);
    v.number(w.savedHandState, kSavedHandState);
    v.number(w.suppressReopen, kFlag);
}

}  // namespace game_file
