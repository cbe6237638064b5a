// Cost of settling a hand: the pot distribution alone over ten contenders,
// and the whole settlement with its showdown rating (no window, no sound).
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"

namespace {

void seatTable(int bets)
{
    street = 3;
    gameKind = 1;
    soundOn = 0;
    skipDelays = 1;
    game.bigBlind = 20;
    game.handOver = 0;
    game.flowMode = 0;
    game.handState = 4;
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 0;
        game.stack[s] = 5000;
        // The multiplier sets how many bet levels there are: 1, 3 or 7 gives ten different bets,
        // 2, 4 or 6 gives five, and 5 gives only 100 and 600. With 3, seat 4 bets 100 * (1 + 12 %
        // 10) = 300.
        game.bet[s] = 100 * (1 + (s * bets) % 10);
        game.lastBet[s] = 0;
        game.outOfBetting[s] = s % 4 == 3 ? 1 : 0;
        // Seats 0, 3, 6 and 9 are all-in; seat 3 is also out of the betting.
        game.allInRecord[s] = AllInRecord{s % 3 == 0 ? 3 : 0, 0};
        if (game.allInRecord[s].street) game.stack[s] = game.bet[s];
        game.action[s] = kActionCall;
        // Seats five apart share a value but differ in handRanks: seats 1 and 6 both get 202, with
        // ranks 1 and 0.
        game.handBasic.value[s] = 200 + (s * 7) % 5;
        handRanks[s] = s % 2;
        handTiebreak[s] = 0;
    }
}

void dealCards()
{
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    for (int i = 51; i > 0; --i) std::swap(deck[i], deck[random(i + 1)]);
    int next = 0;
    for (int s = 0; s < 9; ++s)
        for (int c = 0; c < 2; ++c) game.seatHand[s][c] = game.holeCards[s][c] = cardFromCode(deck[next++]);
    for (int c = 0; c < 2; ++c) game.humanHand[c] = game.humanHoleCards[c] = cardFromCode(deck[next++]);
    for (Card& c : game.board) c = cardFromCode(deck[next++]);
    game.buildCombinations();
}

void BM_DistributePot(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        // Refilling the table is timed here too, unlike in the settlement benchmark below.
        seatTable(++round % 7 + 1);
        game.distributePot();
        benchmark::DoNotOptimize(game.stack[0]);
    }
}
BENCHMARK(BM_DistributePot);

void BM_SettleHandWithShowdown(benchmark::State& state)
{
    seedRandomWith(3);
    int round = 0;
    for (auto _ : state) {
        // Dealing and seating stay outside the timing, so only settleHand is measured.
        state.PauseTiming();
        dealCards();
        seatTable(++round % 7 + 1);
        state.ResumeTiming();
        game.settleHand();
        benchmark::DoNotOptimize(game.stack[0]);
    }
}
BENCHMARK(BM_SettleHandWithShowdown);

}  // namespace
