// Plays a fixed set of seeded hands without a window and writes what they
// did: every action with the state around it (actions.log) and every picture
// drawn, text written, sound played and pause made (screen.log: per hand the
// number of entries and a digest of them, or with "full" the entries
// themselves, which run to gigabytes). Two builds that play the same game
// write the same files, so a change meant to keep the game as it is can be
// checked by comparing them (compare_revisions.sh).
//
//   hand_logs <output-folder> [hands-per-table] [full]
//
// Run it in the folder that holds the game's pictures (the run folder).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_hooks.h"
#include "support/headless_table.h"

namespace {

// Every n-th configuration of each human script, so that the structures,
// raise caps, table sizes, tactics and stakes all come up.
constexpr std::size_t kConfigurationStride = 5;
constexpr int kDefaultHandsPerTable = 10;

std::vector<headless::TableConfig> configurations()
{
    std::vector<headless::TableConfig> chosen;
    int offset = 0;
    for (headless::HumanScript script : {headless::HumanScript::FoldAtOnce, headless::HumanScript::AlwaysCall,
                                         headless::HumanScript::RandomLegal}) {
        const std::vector<headless::TableConfig> all = headless::allConfigurations(script);
        for (std::size_t i = static_cast<std::size_t>(offset); i < all.size(); i += kConfigurationStride) {
            headless::TableConfig c = all[i];
            c.screenLog = true;
            chosen.push_back(c);
        }
        ++offset;
    }
    return chosen;
}

void writeAction(std::ostream& out, const headless::ActionRecord& r)
{
    out << "  street " << r.street << " seat " << r.seat << (r.human ? " human" : "") << " due " << r.dueBefore
        << " betting " << r.inBettingBefore << " action " << r.actionBefore << '>' << r.actionAfter << " bet "
        << r.betBefore << '>' << r.betAfter << " stack " << r.stack << " level " << r.levelBefore << '>'
        << r.levelAfter << " potmax " << r.maxRaiseBefore << " raises " << r.ownRaisesBefore << '>'
        << r.ownRaisesAfter << " street-raises " << r.streetRaisesBefore << " allin " << r.allInAfter
        << " other " << r.otherSeatChanged << " stranded " << r.strandedSeat << '\n';
}

void writeScreen(std::ostream& out, const platform::LogEntry& e)
{
    out << "  " << static_cast<int>(e.kind) << " '" << e.name << "' " << e.x << ',' << e.y << " src "
        << e.source.left << ',' << e.source.top << ',' << e.source.right << ',' << e.source.bottom << " dst "
        << e.dest.left << ',' << e.dest.top << ',' << e.dest.right << ',' << e.dest.bottom << " v " << e.value
        << " '" << e.extra << "'\n";
}

// FNV-1a, 64 bits: enough to tell two runs' screens apart.
std::uint64_t digest(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output-folder> [hands-per-table]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int handsPerTable = argc > 2 ? std::atoi(argv[2]) : kDefaultHandsPerTable;
    const bool fullScreenLog = argc > 3 && std::string(argv[3]) == "full";

    std::ofstream actions(folder + "/actions.log");
    std::ofstream screen(folder + "/screen.log");
    if (!actions || !screen) {
        std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
        return 1;
    }

    int hands = 0;
    std::uint32_t seed = 1;
    for (const headless::TableConfig& config : configurations()) {
        headless::Table table(config, seed);
        for (int h = 0; h < handsPerTable; ++h, ++hands) {
            const std::string title = "table seed " + std::to_string(seed) + " hand " + std::to_string(h) + ": " +
                                      config.describe() + '\n';
            const headless::HandResult result = table.playHand();
            actions << title << "  ended " << result.ended << " chips " << result.chipsBefore << '>'
                    << result.chipsAfter << " lowest " << result.lowestStack << " behind " << result.lowestRemaining
                    << '\n';
            for (const headless::ActionRecord& r : result.log) writeAction(actions, r);
            std::ostringstream entries;
            for (const platform::LogEntry& e : platform::hooks().log()) writeScreen(entries, e);
            screen << title;
            if (fullScreenLog) screen << entries.str();
            else screen << "  " << platform::hooks().log().size() << " entries, digest " << std::hex
                        << digest(entries.str()) << std::dec << '\n';
            platform::hooks().clearLog();
        }
        ++seed;
    }
    std::printf("%d hands\n", hands);
    return 0;
}
