#pragma once

#include <cstdint>
#include <string>

#include "engine/cards/card.h"
#include "engine/opponents/seat_profile.h"
#include "engine/rating/analysers.h"
#include "engine/table/betting_codes.h"

// Game::handState: the street and whether the human has clicked in it yet
// (every accepted click turns 0 into 1 and 3 into 4), the hand's end, and the
// human's raise panel, opened from a state as state / 3 + 10.
enum HandState : int {
    kPreflopOpen = 0,
    kPreflopClicked = 1,
    kStreetOpen = 3,   // flop, turn or river
    kStreetClicked = 4,
    kHandOver = 5,
    kRaisePanelPreflop = 10,
    kRaisePanelLater = 11,
};

// Markers of Game::pause.
inline constexpr int kOrdinaryPause = 30000;
inline constexpr int kEndOfHandPause = 29333;

// The one engine object. Every piece of table, player, option, tournament and
// analysis state is a plain member; every operation of play is a member
// function. The drawing primitives are members too (defined in presentation/),
// and reach the screen only through platform/.
class Game {
public:
    // ---- Table and hand flow -------------------------------------------
    int tableSize;
    int bet[10];
    int freeSeats[10];
    int playersInHand;
    int computersInStreet;
    int flowMode;
    int humanAskedInStreet[4];
    int lastActorSeat;
    int countBetsMode;
    int lastComputerAction;
    int optionsSection;
    int allInHappened;

    // ---- Seats ----------------------------------------------------------
    int seatEmpty[10];
    int openerState[10];
    int averageStack;
    int raisesFaced[10];
    int opponentInUse[12];

    // ---- Card stores ----------------------------------------------------
    Card humanHand[5];
    Card humanHoleCards[4];
    Card humanCombos[60][5];
    Card seatHand[9][5];
    Card holeCards[9][4];
    Card combinations[60][9][5];
    // The 62-card work block: boardWork is cards 0..4 of it, bestFive rows
    // 0..9 are cards 10..59 (cards 5..9 and 60..61 are padding that the block
    // clears along). Cleared as one block by the new hand and every street.
    union {
        Card workBlock[62];
        struct {
            Card boardWork[5];
            Card workPadding[5];
            Card bestFive[10][5];
            Card workTail[2];
        };
    };

    // ---- Betting state --------------------------------------------------
    int outOfBetting[10];
    int raisesInStreet[10];
    int pairQuality[10];
    int handValues[10][3];
    AllInRecord allInRecord[10];
    int lastRaiseAmount;
    Card board[5];
    int plannedBetEarly[10];
    int plannedBetLate[10];
    int lastBet[10];
    int toAct[10];
    int raisePanelAmount;
    int raiseCap;
    int streetStartLevel;
    int allInCount;
    int raisesAtLastBet[10];
    char characterNames[12][10];
    int bigBlind;
    int initialStake;

    // ---- Settlement tables ----------------------------------------------
    int potEligible[10][10];
    int potLevel[10];
    int potParts[10][3];
    int potWinnings[10][10];

    // ---- Hand state -----------------------------------------------------
    int handState;  // a HandState
    int firstSeat;
    int humanActionCount;
    int betMadeInStreet;
    int seatResult[10];
    int stack[10];
    int structure;  // a BettingStructure
    int pot;
    int action[10];

    // ---- Option choices -------------------------------------------------
    int bigBlindOptions[4];
    int raiseCapOptions[4];

    // ---- Hand end and loop position -------------------------------------
    int handOver;
    int loopSeat;

    // ---- Text buffers ---------------------------------------------------
    char textBuf[132];
    int optionsDirty;
    // Wide enough for every amount the game can reach (seven digits and more).
    char seatAmountText[10][12];

    // ---- Tournament data ------------------------------------------------
    int tableButton[32];
    int tableBigBlindSeat[32];
    int tournamentBet[108];
    int tournamentChips[108];
    int tournamentTableSize;
    int tournamentKind;
    std::string tournamentNames[108];
    char tournamentNameText[108][15];
    int tablePlayers[32];
    int tableCount;
    int tableCountAtStart;
    int tournamentPlayers;
    int playersRemaining;
    int blindLevel;
    int maxChips;
    int minChips;
    int totalChips;
    int lobbyFrameTop;
    int lobbyRowsBottom;
    int lobbyFrameHeight;
    int transferMark[10];
    std::string finishers[100];
    int finisherCount;
    int maxRemaining;

    // ---- Drawing state --------------------------------------------------
    int labelSeat;

    // ---- Seat profiles --------------------------------------------------
    SeatProfile seatProfiles[9];

    // ---- Board ratings --------------------------------------------------
    int boardValue[3];
    int boardStraightCode;
    int boardSuitCode;

    // ---- Analysers ------------------------------------------------------
    AnalisBasic comboBasic[63];
    AnalisWithStrait comboStrait[60];
    AnalisWithFlash comboFlash[60];
    AnalisBasic handBasic;
    AnalisWithStrait handStrait;
    AnalisWithFlash handFlash;

    // ---- Per-street entry counters --------------------------------------
    int enteredPot;
    int seatEnteredPot[10];
    int allInPushInStreet;

    // =====================================================================
    // Operations
    // =====================================================================

    // ---- Cards, card stores and the deal --------------------------------
    int seatCard(int seat, int k);
    void setSeatCard(int seat, int code, int k);
    int humanCard(int k);
    void setHumanCard(int code, int k);
    int boardCard(int k);
    void setBoardCard(int code, int k);
    int humanComboCard(int k, int row);
    int seatComboCard(int seat, int k, int combination);
    // Rows of `store` are indexed by seat; a combination index of 60..62 sorts
    // the board copy store[0] alone with 3, 4 or 5 cards.
    void sortSeatCardsByRank(int firstSeat, int endSeat, Card (*store)[5], int holeCards, int combination);
    void sortHumanHoleCardsByRank();
    void sortSeatHoleCardsByCode();
    void sortHumanComboByRank(int row);
    void sortSeatCombosByCode(int combination);
    void dealHand();

    // ---- Defaults, new game and seating ---------------------------------
    void setDefaults();
    void setupSeats();
    void startDefaultGame();
    void newGame();

    // ---- New hand and blinds --------------------------------------------
    void resetHand();
    void postBlinds();

    // ---- Betting rounds, streets and limits -----------------------------
    int betLevel(int mode);
    // The largest raise now; `raiser` is the seat that asks (-1: the human
    // while his raise panel is open, else the seat in the betting that owes
    // the least, whose Pot Limit bound is the tightest).
    int maxRaise(int raiser = -1);
    void markAllIn(int seat);
    int othersCanBet(int seat);
    int lastActor();
    void endPreflop();
    void endStreet();
    void startStreet();
    void endBetting();

    // ---- The human's actions --------------------------------------------
    void humanActionClick(int x, int row);
    int humanBet(int kind, int amount, int limit);
    void playOutHand(int allIn);

    // ---- Combinations and best-hand search ------------------------------
    void buildCombinations();
    void evaluateHands();
    void copyBestFive(int first, int end);

    // ---- Settlement, showdown and pots ----------------------------------
    void settleHand();
    void distributePot();

    // ---- Computer opponents ---------------------------------------------
    void computerBettingLoop(int mode);
    int bettingPressure(int seat);
    int dangerScore(int seat);
    int boardDiscount(int seat);
    int roundBet(int amount);
    // The tactic slider's effect: traits of the seats from the tactic tables.
    void applyTactic(int position);
    void computerCheckOrCall(int seat, int y, int x, int plan);
    int computerBlindOption(int seat, int x, int y);
    int passesContinueTest(int seat);
    int wantsToRaise(int seat, int type);
    void computerBet(int seat, int x, int y, int mode, int plan);
    void computerRaise(int seat, int x, int y, int mode, int plan);
    void computerCallOrFoldByValue(int seat, int y, int x, int plan);
    void computerCallOrFoldByChance(int seat, int y, int x, int plan);

    // ---- Picture, number and text drawing -------------------------------
    // These, the layout, seat panel, money and pause operations below, the
    // raise panel's click and the line-up's trim go to the installed table
    // view (engine/table/table_view.h); headless they do nothing.
    void drawImage(int type, int x, int y, int param);
    void eraseRect(int top, int bottom, int left, int right);
    void drawNumber(int value, int type, int x, int y, int step);
    void drawText(int x, int y, const char* text, int colour, int size, int font);
    void drawCardText(int suit, int rank, int x, int y, int row);

    // ---- Window layout and repaint --------------------------------------
    void repaint();
    void drawTable();

    // ---- Seat panels, chip piles, winnings, money -----------------------
    void drawSeatPanel(int seat);
    void drawSeatBetChips(int x, int y, int seatCode);
    void drawSeatStackChips(int seat, int x, int y);
    void drawWinnings();
    void drawBlindSelector(int colour);
    void drawTableMoney(int unused);

    // ---- Pause, speed and sounds ----------------------------------------
    // marker: kOrdinaryPause, or kEndOfHandPause (waits even while delays are skipped).
    void pause(std::uint32_t ticks, int marker);
    void playBetSound(int n);

    // ---- Raise panel, start screen, options, game file, line-up ---------
    int raisePanelClick(int state, int x, int p);
    void drawStartScreen();
    void leaveStartScreen();
    void drawOptionsScreen();
    // Both report a failure in a message box and return false; a failed
    // save keeps the previous file, a failed restore changes nothing.
    bool saveGame(const char* fileName);
    bool restoreGame(const char* fileName);
    void toggleOpponent(int character, int limit);
    void trimLineUp();
    void reducePlayerCount(int n);

    // ---- Tournaments ----------------------------------------------------
    void startTournament();
    // The three below go to the installed tournament hooks
    // (engine/table/tournament_hooks.h).
    void advanceTournament(int count);
    void transferPlayer(int from, int to);
    // After the step of a settled hand: the shoot-out stage end and the
    // players that come over to the human's table; whether he has won.
    bool finishTournamentHand();
    // Back to the start screen, the window captioned for the end.
    void endTournament(const char* caption);

    // ---- The window's table view (presentation/) -------------------------
    // What the installed table view runs for the operations of the same
    // names without the prefix.
    void windowDrawImage(int type, int x, int y, int param);
    void windowEraseRect(int top, int bottom, int left, int right);
    void windowDrawNumber(int value, int type, int x, int y, int step);
    void windowDrawText(int x, int y, const char* text, int colour, int size, int font);
    void windowDrawCardText(int suit, int rank, int x, int y, int row);
    void windowRepaint();
    void windowDrawTable();
    void windowDrawSeatPanel(int seat);
    void windowDrawSeatBetChips(int x, int y, int seatCode);
    void windowDrawWinnings();
    void windowDrawBlindSelector(int colour);
    void windowDrawTableMoney(int unused);
    void windowPause(std::uint32_t ticks, int marker);
    int windowRaisePanelClick(int state, int x, int p);
    void windowTrimLineUp();

    // ---- The tournament's hooks (tournament/) ----------------------------
    // What the installed tournament hooks run for advanceTournament,
    // finishTournamentHand and endTournament.
    void tournamentAdvance(int count);
    bool tournamentFinishHand();
    void tournamentEnd(const char* caption);
};

// The single global engine object.
extern Game game;
