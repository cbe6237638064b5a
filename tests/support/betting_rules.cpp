#include "support/betting_rules.h"

#include <sstream>

namespace headless {

namespace {

// The first rule of betting the action breaks, or an empty text.
std::string brokenRule(const ActionRecord& a, const TableConfig& c)
{
    const bool betOrRaise = (a.actionAfter == kActionBet || a.actionAfter == kActionRaise) && a.betAfter > a.levelBefore;
    const bool lifts = a.betAfter > a.levelBefore;
    const int increment = a.betAfter - a.levelBefore;
    // The human's check button stays clickable after his turn; such a click
    // must leave his chips and action alone.
    if (!a.dueBefore && (!a.human || a.betAfter != a.betBefore || a.actionAfter >= kActionBet))
        return "acted without being due";
    if (!a.inBettingBefore) return "acted while out of the betting";
    if (a.otherSeatChanged >= 0) return "changed the bet of seat " + std::to_string(a.otherSeatChanged);
    if (a.strandedSeat >= 0) return "left seat " + std::to_string(a.strandedSeat) + " with nothing behind and no all-in";
    if (a.owingNotDue >= 0) return "left seat " + std::to_string(a.owingNotDue) + " owing chips without a turn";
    if (a.betAfter < a.betBefore) return "took chips back";
    // A click of the human that the game refused (a raise past the cap)
    // changes nothing and is no action.
    if (a.human && a.betAfter == a.betBefore && a.actionAfter == a.actionBefore) return {};
    if (a.betAfter > a.stack) return "bet more than its stack";
    if (a.actionAfter == kActionCheck && a.betAfter < a.levelBefore) return "checked while owing chips";
    if (a.actionAfter == kActionCall && a.betAfter != a.levelBefore && !(a.allInAfter && a.betAfter == a.stack))
        return "called to " + std::to_string(a.betAfter) + " against a level of " + std::to_string(a.levelBefore);
    if ((a.actionAfter == kActionBet || a.actionAfter == kActionRaise) && !a.allInAfter && a.betAfter > a.betBefore &&
        a.levelAfter <= a.levelBefore)
        return "bet or raised without lifting the level";
    if (betOrRaise && !a.allInAfter && increment < c.bigBlind && increment < a.othersCoverBefore)
        return "raised by " + std::to_string(increment) + ", less than a big blind, without going all-in";
    if (lifts && c.structure == kLimit) {
        const int fixed = a.street <= 1 ? c.bigBlind : 2 * c.bigBlind;
        if (a.allInAfter ? increment > fixed : (betOrRaise && increment != fixed))
            return std::string("Limit increment of ") + std::to_string(increment) + (a.allInAfter ? " all-in" : "");
    }
    if (lifts && c.structure == kPotLimit && increment > a.maxRaiseBefore)
        return "Pot Limit increment " + std::to_string(increment) + " above " + std::to_string(a.maxRaiseBefore) +
               (a.allInAfter ? " all-in" : "");
    if (lifts || a.ownRaisesAfter > a.ownRaisesBefore) {
        if ((c.raiseCap == 2 || c.raiseCap == 3) && a.ownRaisesBefore >= c.raiseCap) return "raised past its own cap";
        if (c.raiseCap == 4 && a.streetRaisesBefore >= 4) return "raised past the street's cap";
    }
    return {};
}

}  // namespace

std::string handLog(const HandResult& h)
{
    std::ostringstream out;
    for (const ActionRecord& a : h.log)
        out << "\n    street " << a.street << (a.human ? " human" : " seat ") << (a.human ? "" : std::to_string(a.seat))
            << (a.dueBefore ? " due" : " not due") << " action " << a.actionBefore << "->" << a.actionAfter << " bet "
            << a.betBefore << "->" << a.betAfter << " of " << a.stack << " level " << a.levelBefore << "->"
            << a.levelAfter << (a.allInAfter ? " all-in" : "") << " raises " << a.ownRaisesBefore << "->"
            << a.ownRaisesAfter << " (street " << a.streetRaisesBefore << ")";
    return out.str();
}

// The rules of poker give a seat a new decision in a street only after
// someone lifted the level since its last one: a seat that has matched the
// bet is not asked again, and nobody decides twice against the same level.
// The first seat asked against these rules, or an empty text.
namespace {

std::string askedAgainstTheRules(const HandResult& h)
{
    int lastStreet[10], lastLevel[10];
    for (int s = 0; s < 10; ++s) lastStreet[s] = lastLevel[s] = -1;
    for (const ActionRecord& a : h.log) {
        if (!a.dueBefore || !a.inBettingBefore) continue;
        // A click the game refused (a raise past the cap, below the minimum)
        // is no decision: he is asked on.
        if (a.human && a.betAfter == a.betBefore && a.actionAfter == a.actionBefore) continue;
        const std::string who = a.human ? "the human" : "seat " + std::to_string(a.seat);
        const bool decidedInStreet = lastStreet[a.seat] == a.street;
        if (decidedInStreet && a.levelBefore <= lastLevel[a.seat]) {
            const std::string where = " on street " + std::to_string(a.street) + " at a level of " +
                                      std::to_string(a.levelBefore);
            if (a.betBefore >= a.levelBefore) return who + " was asked again after matching the bet" + where;
            return who + " decided again though nobody lifted the level" + where;
        }
        lastStreet[a.seat] = a.street;
        lastLevel[a.seat] = a.levelAfter;
    }
    return {};
}

}  // namespace

std::string brokenRule(const HandResult& h, const TableConfig& c)
{
    if (!h.ended) return "the hand did not end";
    if (!h.settled) return "the hand ended without a settlement";
    if (h.betsLeft != 0) return std::to_string(h.betsLeft) + " chips of bets were left unpaid";
    if (h.chipsAfter != h.chipsBefore)
        return "chips " + std::to_string(h.chipsBefore) + " became " + std::to_string(h.chipsAfter);
    if (h.lowestStack < 0) return "a stack went negative";
    if (h.lowestRemaining < 0) return "a seat had less than nothing behind";
    if (h.settlementRaisedSeat >= 0)
        return "the settlement took " + std::to_string(h.betPaid) + " from seat " +
               std::to_string(h.settlementRaisedSeat) + ", which had put in " + std::to_string(h.betAtSettlement);
    for (const ActionRecord& a : h.log) {
        const std::string rule = brokenRule(a, c);
        if (!rule.empty()) {
            std::ostringstream out;
            out << (a.human ? "the human" : "seat " + std::to_string(a.seat)) << " on street " << a.street << " "
                << rule;
            return out.str();
        }
    }
    return askedAgainstTheRules(h);
}

}  // namespace headless
