// A computer seat's hand strength: the give-up rules that lower its values,
// its standing against the other seats, its caution, its bet unit and the
// play threshold that sorts it into PLAY or WEAK.
#include <algorithm>

#include "engine/opponents/computer_turn.h"
#include "engine/table/seat_state.h"

namespace opponents {

namespace {

struct BoardSuits {
    int suit;    // the board's flush suit
    int flop;    // cards of that suit on the flop (0 below three)
    int turn;
    int river;
};

// Unpacks the decimal digits of the code: 3453 gives suit 3, flop 3, turn 4 and river 5.
BoardSuits boardSuits(const Game& g)
{
    const int code = g.boardSuitCode;
    return BoardSuits{code % 10, (code / 1000) % 10, (code / 100) % 10, (code / 10) % 10};
}

int suitedOnStreet(const BoardSuits& b)
{
    switch (street) {
    case 1: return b.flop;
    case 2: return b.turn;
    case 3: return b.river;
    default: return 0;
    }
}

bool humanInBetting(const Game& g) { return g.outOfBetting[9] == 0; }

int maxOf3(int a, int b, int c) { return std::max(a, std::max(b, c)); }

// The draw that decides a give-up on a paired river, by the seat's pairs
// value and the pressure against it.
int riverGiveUpDraw(int b, int pressure)
{
    // The callers give up when this draw plus looseness is below 11, so the wider ranges for low
    // pressure and higher values make giving up rarer.
    const bool low = pressure < 14;
    if (b < 300) return random(low ? 6 : 4);
    if (b < 400) return random(low ? 8 : 7);
    return random(low ? 11 : 9);
}

// Runs only for board values of 200 or more. Giving up means setting B to 0 in the engine's table;
// the rules run in sequence, and each sees what the ones before it left.
void texasGiveUps(Game& g, SeatTurn& t, int bv)
{
    int& B = valueB(g, t.seat);
    const int L = boundedTrait(g.seatProfiles[t.seat].looseness);
    const int h0 = holeRank(g, t.seat, 0);
    const int p = t.pressure;
    // Worked out afresh at each use, because B may have been zeroed by an earlier rule.
    auto diff = [&] { return B - bv; };
    if (street == 3) {
        if (bv > 999 && B < 1299) {
            const int r1 = random(8);
            if (r1 + L < 10 && h0 == 12) B = 0;
            const int r2 = random(6);
            if (r2 + L < 11 && h0 == 11) B = 0;
            if (h0 < 11) B = 0;
        }
        if (bv > 699 && bv < 999 && B > 699 && B < 999 && p > 9 && h0 < 10) B = 0;
        if (bv > 199 && B > 199 && B < 700 && p > 9) {
            if (h0 < 10) B = 0;
            if (riverGiveUpDraw(B, p) + L < 11) B = 0;
        }
        if (bv < 700 && diff() < 450 && p > 14) B = 0;
        if (bv > 699 && diff() < 100 && p > 14) B = 0;
    } else if (street == 2) {
        // The thinner the margin over the board, the less pressure it takes: a margin under 500
        // gives up from 30, one under 100 already from 15.
        if (bv < 700 && diff() < 500 && p > 29) B = 0;
        if (bv < 700 && diff() < 100 && p > 14) B = 0;
        if (bv > 699 && diff() < 100 && p > 19) B = 0;
    } else if (street == 1) {
        if (diff() < 100 && p > 19) B = 0;
    }
}

// Follows the Texas rules, but the margin rules give way at lower pressure. The first two river
// rules also clear the seat's first hand value, while the margin rules clear B alone.
void omahaGiveUps(Game& g, const LoopFrame& frame, SeatTurn& t, int bv)
{
    int& B = valueB(g, t.seat);
    int& HVp = g.handValues[t.seat][0];
    const int L = boundedTrait(g.seatProfiles[t.seat].looseness);
    const int p = t.pressure;
    auto diff = [&] { return B - bv; };
    if (street == 3) {
        if (bv > 999 && HVp < 1299) {
            const int r = random(8);
            // The flush-check value comes from omahaFlushCheck earlier in the same loop call; a
            // seat that skipped that check has 0 and depends on the draw alone.
            if (r + L < 10 || frame.flushCheckV[t.seat] > 2) {
                HVp = 0;
                B = 0;
            }
        }
        if (bv > 199 && B > 199 && B < 1000 && p > 9) {
            if (riverGiveUpDraw(B, p) + L < 11) B = 0;
            if (B == 0) HVp = 0;
        }
        if (bv < 700 && diff() < 450 && p > 10) B = 0;
        if (bv > 699 && diff() < 100 && p > 10) B = 0;
    } else if (street == 2) {
        if (bv < 700 && diff() < 500 && p > 15) B = 0;
        if (bv < 700 && diff() < 100 && p > 9) B = 0;
        if (bv > 699 && diff() < 100 && p > 12) B = 0;
    } else if (street == 1) {
        if (diff() < 100 && p > 12) B = 0;
    }
}

int baseThreshold(int players)
{
    if (players > 6) return 699;
    if (players == 6) return 606;
    if (players == 5) return 599;
    if (players == 4) return 299;
    if (players == 3) return 202;
    return 199;
}

}  // namespace

void omahaFlushCheck(Game& g, LoopFrame& frame, int seat)
{
    if (gameKind != 2) return;
    const BoardSuits suits = boardSuits(g);
    if (g.handBasic.kind[seat] >= 2 || g.handValues[seat][1] <= 599 || suitedOnStreet(suits) <= 2) return;
    int m = 0;
    for (int k = 0; k < 4; ++k) {
        const Card& c = g.seatHand[seat][k];
        if (c.suit == suits.suit && c.rank > m) m = c.rank;
    }
    const int h = humanInBetting(g) ? 1 : 0;
    // Aggression 8 with the human still in and three computer seats out gives 4 - 2 * 3 = -2. The
    // value is stored in the frame because omahaGiveUps reads it later.
    const int v = boundedTrait(g.seatProfiles[seat].aggression) / 2 - 2 * (h + frame.outComputers - 1);
    frame.flushCheckV[seat] = v;
    if (m + v > 7 || m > 10) {
        // The flush value is held in two places, and both are cleared so that later steps agree.
        valueF(g, seat) = 0;
        g.handValues[seat][1] = 0;
    }
}

// Must run before finishStrength, which reads rel. The four-flush cut comes first so that the
// comparison with the other seats uses the lowered values.
void rateOwnStrength(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    int& B = valueB(g, s);
    int& S = valueS(g, s);
    int& F = valueF(g, s);

    // A four-flush board with no good card of the suit in the hole.
    if (gameKind == 1) {
        const BoardSuits suits = boardSuits(g);
        if ((street == 2 && suits.turn == 4) || (street == 3 && suits.river > 3)) {
            bool goodSuited = false;
            for (int k = 0; k < 2; ++k) {
                const Card& c = g.holeCards[s][k];
                if (c.suit == suits.suit && c.rank >= 7) goodSuited = true;
            }
            if (!goodSuited) {
                F = 0;
                S = 0;
                B = B / 3;
            }
        }
    }

    int v = B;
    // A straight or flush replaces B only above 1000, and the flush is tested last so that it wins
    // over the straight.
    if (S > 1000) v = S;
    if (F > 1000) v = F;
    bool weaker = false;
    for (int k = 0; k < 10 && !weaker; ++k) {
        if (k == s || g.outOfBetting[k] != 0) continue;
        // An all-in opponent who has bet no more than this seat is left out of the comparison.
        if (seatAllIn(g, k) && g.bet[k] <= g.bet[s]) continue;
        const int fk = valueF(g, k), sk = valueS(g, k), bk = valueB(g, k);
        // An opponent's straight or flush value below 1000 is ignored. Against v = 640, an
        // opponent with B = 215 and F = 350 counts as weaker, but with F = 1250 does not.
        if ((fk < v || fk < 1000) && (sk < v || sk < 1000) && bk < v) weaker = true;
    }
    // The seat counts itself: with three computer seats out, rel is 7 or -7 with the human in the
    // hand and 6 or -6 without.
    const int players = seatInHand(g, 9) ? 10 - frame.outComputers : 9 - frame.outComputers;
    t.rel = weaker ? players : -players;
}

void readFacing(Game& g, SeatTurn& t)
{
    const int s = t.seat;
    t.facing = 0;
    t.othersToAct = 0;
    int plans = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == s) continue;
        // An all-in seat counts as a bet to face even when it is marked out of the betting.
        if ((g.outOfBetting[k] == 0 && g.action[k] > kActionCheck) || seatAllIn(g, k)) t.facing = 1;
        if (g.outOfBetting[k] == 0 && !seatAllIn(g, k) && (g.action[k] > kActionFold || g.toAct[k] != 0)) ++t.othersToAct;
        plans += currentPlan(g, k);
    }
    t.othersPlans = t.facing ? plans : 0;
}

// Relies on readFacing having filled othersToAct for this seat.
bool needNotAct(const Game& g, const SeatTurn& t)
{
    if (t.othersToAct != 0) return false;
    for (int k = 0; k < 10; ++k)
        if (k != t.seat && g.bet[k] > g.bet[t.seat]) return false;
    return true;
}

// Turns the ratings into the threshold, caution, unit and verdict. B, S and F are references into
// the engine's tables, so every cut made here outlives the call and is what planBets reads. The
// order of the steps matters, since many scale or overwrite the threshold left by earlier ones.
void finishStrength(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    int& B = valueB(g, s);
    int& S = valueS(g, s);
    int& F = valueF(g, s);
    const bool texas = gameKind == 1;
    const bool omaha = gameKind == 2;
    const int bv = boardValueNow(g);
    const int bvRank = bv % 100;
    const int BB = g.bigBlind;
    const int pih = g.playersInHand;
    const int h0 = holeRank(g, s, 0);
    const int h1 = holeRank(g, s, 1);
    const int h3 = holeRank(g, s, 3);
    const SeatProfile& profile = g.seatProfiles[s];
    const int Bl = boundedTrait(profile.bluff), A = boundedTrait(profile.aggression), L = boundedTrait(profile.looseness);
    const int opener = g.openerState[s];
    int& pq = g.pairQuality[s];

    // Needed first: both the pre-flop draw rule and the give-up rules compare against it.
    t.pressure = g.bettingPressure(s);

    // A pre-flop draw is not worth chasing against a raised pot.
    if (street == 0 && ((S >= 400 && S <= 410 && F < 500) || (F >= 500 && F <= 510 && S < 400))) {
        const int sb = g.bet[g.firstSeat % 10];
        // More pressure is tolerated, up to 49 instead of 29, while the small-blind seat's bet is
        // still half the big blind.
        if ((sb == BB / 2 && t.pressure > 49) || (sb != BB / 2 && t.pressure > 29)) {
            S = 0;
            F = 0;
        }
    }

    // A paired board: what the board makes by itself is worth less.
    if (street > 0 && bv >= 200) {
        // With bv = 205, B = 640 loses 82 and becomes 558. From 700 to 999 only a seat holding
        // exactly the board's value is cut. This precedes the give-ups, which measure the lowered
        // B against the board.
        if ((bv < 700 && B < 1000) || (bv >= 700 && bv < 1000 && B == bv)) B = std::max(0, B - (2 * bv) / 5);
        if (texas) texasGiveUps(g, t, bv);
        else omahaGiveUps(g, frame, t, bv);
    }

    t.p2 = 0;
    for (int k = 0; k < 10; ++k)
        if (seatAllIn(g, k) || g.outOfBetting[k] == 0) ++t.p2;

    // The division is on integers before the cast: a raise room of 1000 with a big blind of 100
    // gives 50, and fewer than 18 chips give 0.
    t.unit = static_cast<double>((g.structure == kLimit ? BB : frame.mr - BB) / 18);

    int thr = baseThreshold(t.p2);
    if (street == 0 && texas) thr = 104;
    else if (street == 0 && !texas) thr = 308;
    else if (!texas) {
        // Four players start from 299 + 300 = 599; on the turn with one raise faced, 30 + 140 more
        // makes 769.
        thr += thr < 300 ? 300 : 170;
        thr += 30 * g.raisesFaced[s] + 70 * street;
    }

    // Aggression lowers caution: A = 6 with a draw of 3 gives 6 / 3 = 2, then 1 before the danger
    // score is added.
    int c = (15 - A - random(5)) / 3;
    if (c != 0) c -= 1;
    c += g.dangerScore(s);

    // Both hole cards below the board's rank.
    if (texas && street > 0 && h0 < bvRank && h1 < bvRank) {
        if (F < 599 && S < 599 && street == 3) c += pih < 4 ? 3 : 5;
        if (F < 299 && S < 299 && (street == 1 || street == 2)) c += pih < 4 ? 2 : 3;
    }

    if (street > 0) {
        if (texas && (h0 == bvRank || h1 == bvRank)) {
            thr /= 2;
            pq = 2;
        } else if (texas) {
            if (h0 > bvRank && B > 199 && h0 == h1) pq = 2;
            // Uses the caution reached so far, before the board and raise additions below; c = 4
            // with eight players adds 72 / 12 = 6. The full caution is charged later at 30 a
            // point.
            if (F < 299 && S < 299) thr += (18 * c) / (20 - pih);
            if (bv > 199) c += pih < 4 ? 4 : 7;
            if (g.raisesAtLastBet[s] != 0) c += g.raisesAtLastBet[s] * (pih < 4 ? 2 : 3);
        } else {
            if (g.handValues[s][1] < 299 && g.handValues[s][2] < 299) thr += (155 * c) / 10;
            if (bv > 199) c += 7;
            if (g.raisesAtLastBet[s] != 0) c += 3 * g.raisesAtLastBet[s];
        }
    }

    if (texas) {
        if (street == 0) {
            if (B > 300) pq = 1;
            if (B > 400) pq = 2;
            if (h0 == 12 && h1 > 7) pq = 1;
        }
        const int r = random(9) + L;
        t.loose = (t.p2 == 2 && r > 10) || (t.p2 == 3 && r > 12) || (t.p2 >= 4 && r > 15) ? 1 : 0;
        // Looseness is cancelled for a hand less than 100 above the board, whatever the draw said.
        if (B - bv < 100) t.loose = 0;
        if (street > 0) {
            const BoardSuits suits = boardSuits(g);
            const int code = g.boardStraightCode;
            // The code packs the flop figure above the last four digits and the turn figure in the
            // next two: 80912 gives 8 and 9, quiet on the flop but not on the turn.
            const int gF = code / 10000, gT = (code % 10000) / 100;
            const bool quietBoard = (street == 1 && suits.flop < 3 && gF < 9) || (street == 2 && suits.turn < 3 && gT < 9);
            if (quietBoard && (h0 == 12 || h1 > 9) && (bv < 113 || t.loose == 1)) {
                pq = h1 < 10 ? 1 : 2;
                if (bv == 112 && h1 == 10 && h0 == 11) pq = 0;
            }
        }
        if (street == 0) {
            if (h0 == 10 && h1 > 7) pq = 1;
            // Has to follow the earlier rule for h0 == 12, which gives the same hand only 1.
            if (h0 == 12 && h1 == 11) pq = 2;
        }
    }

    if (omaha && street == 0) {
        if (B >= 1000) {
            // The lowered value stays in the table: 1012 becomes 412, below 1000, so a second
            // visit does not cut it again.
            B -= 600;
            thr *= 2;
        } else {
            if (B > 599) pq = 1;
            if (B > 699) pq = 2;
            // The last matching line decides pq, so these tests cannot be reordered freely.
            if (h3 > 6) pq = 1;
            if (F > 299 && S > 299) pq = 2;
            if (F > 299 && B > 199) pq = 1;
            if (S > 299 && B > 199) pq = 1;
        }
    }

    // Halved before the caution charge, so that charge counts in full: 600 with c = 4 ends at 300
    // + 120 = 420.
    if (street > 0 && c < Bl + A + 15 && opener != 0) thr /= 2;
    thr += 30 * c;

    if (omaha && street == 0) {
        // The weakest hands meet both conditions and have the threshold multiplied by nine: 308
        // becomes 2772.
        if (S < 11 && F < 50 && B < 9) thr *= 3;
        if (S < 11 && F < 50 && B < 112) thr *= 3;
    }

    // Someone has bet into a seat that holds less than the best hand out.
    if (street > 0 && g.betMadeInStreet != 0 && opener == 0) {
        int best = 0;
        for (int k = 0; k < 10; ++k) {
            if (k == s || !(g.outOfBetting[k] == 0 || seatAllIn(g, k))) continue;
            best = std::max(best, maxOf3(valueB(g, k), valueF(g, k), valueS(g, k)));
        }
        if (maxOf3(B, F, S) < best) thr *= 2;
    }

    // Taken before planBets changes the level, since the plan is rebuilt from this value.
    t.entryPlan = currentPlan(g, s);

    if (omaha && street == 0) {
        t.omahaDraw = random(9);
        // A zero draw guarantees that the last clause of the verdict lets this hand play.
        if (F > 300 && B > 300) t.omahaDraw = 0;
    }

    // With a draw of 5, bluff 6 and h1 = 9 the threshold drops by 7 * 29 = 203, which can take it
    // below zero.
    if (texas && street == 0 && (h0 == 12 || (h0 == 11 && pih < 4))) thr -= 7 * (random(10) + Bl + 2 * h1);

    // The weakest seat at the table mostly gives up.
    if (t.rel < 0 && opener == 0) {
        const int r = random(10);
        // One above B makes the B test fail, though a straight or flush value over 599 can still
        // carry the verdict.
        if (t.rel < -3 || (t.rel == -3 && r > 3) || ((t.rel == -1 || t.rel == -2) && r > 6)) thr = B + 1;
    }

    // A weaker opponent in a small unopened pot: play.
    if (t.rel > 0 && pih < 5 && g.betMadeInStreet == 0) {
        const int r = random(10);
        // One below B makes the strict comparison in the verdict succeed.
        if (pih == 2 && r > 3) thr = B - 1;
        if (pih == 3 && r > 5) {
            if (t.rel == 2 || r > 7) thr = B - 1;
        } else if (r > 6) {
            if (t.rel == 2 || (t.rel == 3 && r > 7) || (t.rel == 4 && r > 8)) thr = B - 1;
        }
    }

    // A re-raised pot without a hand well above the board.
    if (totalRaisesInStreet(g) > 1 && S - bv < 400 && F - bv < 400 && B - bv < 400 && thr < B) {
        // One draw settles both outcomes: above 5 the unit becomes the whole raise room, below 4
        // the seat turns weak, and 4 or 5 changes nothing.
        const int r = random(10);
        if (r > 5) t.unit = static_cast<double>(frame.mr);
        if (r < 4) thr = B + 1;
    }

    // A short stack gets a larger unit: 50 with an average of 1000 and a stack of 200 becomes 250.
    // The stack test also prevents a division by zero.
    if (frame.mr < g.averageStack && g.stack[s] != 0 && BB != 0)
        t.unit = t.unit * g.averageStack / g.stack[s];

    // Set after every other adjustment because 1000 doubles as a marker: the verdict then ignores
    // the straight and flush shortcuts, and B must exceed 1000. The Omaha pre-flop clause does not
    // look at it.
    if (g.othersCanBet(s) == 0) thr = 1000;

    t.thr = thr;
    t.caution = c;
    t.play = B > thr || (F > 599 && thr != 1000) || (S > 599 && thr != 1000) ||
             (omaha && street == 0 && t.omahaDraw < 4 && (F > 300 || B > 300));
}

}  // namespace opponents
