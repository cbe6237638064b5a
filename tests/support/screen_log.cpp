/*
 * Reads the platform's test log and copies out the entries of one kind, in the order they were
 * logged. The plate reader works on top of the picture list, replaying the drawing to find what is
 * left showing. Clearing the log empties the source of all these lists, while lists already
 * returned are copies and stay.
 */
#include "support/screen_log.h"

#include "platform/test_hooks.h"

namespace screen_log {

std::vector<Drawn> pictures()
{
    std::vector<Drawn> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Draw || e.kind == platform::LogKind::Copy)
            out.push_back({e.name, e.x, e.y, e.source, e.dest});
    return out;
}

std::vector<Drawn> pictures(const std::string& file)
{
    std::vector<Drawn> out;
    for (const Drawn& d : pictures())
        if (d.file == file) out.push_back(d);
    return out;
}

std::vector<std::string> texts()
{
    std::vector<std::string> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Text) out.push_back(e.name);
    return out;
}

std::vector<int> pauses()
{
    std::vector<int> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Pause) out.push_back(e.value);
    return out;
}

std::vector<std::string> sounds()
{
    std::vector<std::string> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Sound) out.push_back(e.name);
    return out;
}

void clearLog() { platform::hooks().clearLog(); }

Plate humanPlate(int column, int row)
{
    Plate plate;
    std::string digits;
    for (const Drawn& d : pictures()) {
        // A new label box wipes what was read so far, so only drawing after the last box counts.
        if (d.file == "alm.bmp" && d.x == column + 1) {
            plate = {};
            digits.clear();
        }
        if (d.y != row || d.x <= column || d.x >= column + 90) continue;
        // The source offset tells which cell was copied: cells are 37 wide, so left 74 is cell 2.
        // Digits are 6 wide, so left 42 is '7', and they must be drawn left to right to read
        // correctly.
        if (d.file == "bets.bmp") plate.cell = d.source.left / 37;
        if (d.file == "newdig3.bmp" || d.file == "newdig1.bmp") digits += char('0' + d.source.left / 6);
    }
    if (!digits.empty()) plate.amount = std::stoi(digits);
    return plate;
}

}  // namespace screen_log
