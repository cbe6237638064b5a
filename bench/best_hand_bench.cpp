// The best-hand search for ten seats on the river: every seat rates its 21
// combinations, as each computer pass and the settlement do.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include <vector>

#include "engine/game.h"
#include "engine/globals.h"

namespace {

struct RiverDeal {
    Card hole[10][4];
    Card board[5];
};

std::vector<RiverDeal> dealRivers(int count)
{
    seedRandomWith(777);
    std::vector<RiverDeal> deals(count);
    for (RiverDeal& d : deals) {
        bool used[52] = {};
        auto draw = [&] {
            int code;
            do code = random(52);
            while (used[code]);
            used[code] = true;
            return cardFromCode(code);
        };
        for (auto& hole : d.hole)
            for (Card& c : hole) c = draw();
        for (Card& c : d.board) c = draw();
    }
    return deals;
}

void loadDeal(const RiverDeal& d)
{
    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 4; ++k) game.seatHand[s][k] = d.hole[s][k];
    for (int k = 0; k < 4; ++k) game.humanHand[k] = d.hole[9][k];
    for (int k = 0; k < 5; ++k) game.board[k] = d.board[k];
    game.buildCombinations();
}

// What every street start clears before the street's first search.
void startStreetSearch()
{
    for (Card& c : game.workBlock) c = noCard();
    for (auto& v : game.handValues) v[0] = v[1] = v[2] = 0;
}

void setUpTable(int kind)
{
    gameKind = kind;
    street = 3;
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 0;
        game.outOfBetting[s] = 0;
        game.allInRecord[s] = {0, 0};
    }
}

// A new deal every hand: combinations built, then the search.
void BM_DealAndSearchTenSeatsRiver(benchmark::State& state)
{
    setUpTable(static_cast<int>(state.range(0)));
    const std::vector<RiverDeal> deals = dealRivers(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        loadDeal(deals[i++ % deals.size()]);
        startStreetSearch();
        game.evaluateHands();
        benchmark::DoNotOptimize(game.bestFive);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("hands");
}
BENCHMARK(BM_DealAndSearchTenSeatsRiver)->Arg(1)->ArgName("gameKind");

// The search alone, as the computer loop repeats it within one street.
void BM_SearchTenSeatsRiver(benchmark::State& state)
{
    setUpTable(static_cast<int>(state.range(0)));
    const std::vector<RiverDeal> deals = dealRivers(64);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadDeal(deals[i++ % deals.size()]);
        state.ResumeTiming();
        for (int repeat = 0; repeat < 16; ++repeat) {
            startStreetSearch();
            game.evaluateHands();
        }
        benchmark::DoNotOptimize(game.bestFive);
    }
    state.SetItemsProcessed(state.iterations() * 16);
    state.SetLabel("hands");
}
BENCHMARK(BM_SearchTenSeatsRiver)->Arg(1)->Arg(2)->ArgName("gameKind");

}  // namespace
