// The game file's text: the writer, and the reader that takes a file whole
// or not at all.
#include "presentation/game_file.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/globals.h"
#include "presentation/window_state.h"

namespace game_file {

FileGlobals liveGlobals()
{
    FileGlobals w{};
    w.gameKind = gameKind;
    w.street = street;
    std::memcpy(w.handTiebreak, handTiebreak, sizeof w.handTiebreak);
    std::memcpy(w.handRanks, handRanks, sizeof w.handRanks);
    w.screenMode = screenMode;
    std::memcpy(w.playerName, playerName, sizeof w.playerName);
    w.betPanelRepaintState = betPanelRepaintState;
    w.betControlsLocked = betControlsLocked;
    w.savedHandState = savedHandState;
    w.suppressReopen = suppressReopen;
    return w;
}

void commitGlobals(const FileGlobals& w)
{
    gameKind = w.gameKind;
    street = w.street;
    std::memcpy(handTiebreak, w.handTiebreak, sizeof handTiebreak);
    std::memcpy(handRanks, w.handRanks, sizeof handRanks);
    screenMode = w.screenMode;
    std::memcpy(playerName, w.playerName, sizeof playerName);
    betPanelRepaintState = w.betPanelRepaintState;
    betControlsLocked = w.betControlsLocked;
    savedHandState = w.savedHandState;
    suppressReopen = w.suppressReopen;
}

namespace {

// Integer tokens pass through the game's text buffer, whose room bounds them.
constexpr std::size_t kMaxNumberToken = sizeof(Game::textBuf) - 1;

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A string must stay one token: white space inside it would split it, and
// an empty one would vanish, shifting every later token. So white space
// between its characters becomes '_' and an empty string is written as "_".
// Blanks before or after the characters are written as they are; the reader
// takes them for separators ("Nobody " comes back as "Nobody").
std::string asToken(const char* field, std::size_t capacity)
{
    std::string s(field, strnlen(field, capacity - 1));
    std::size_t first = 0;
    while (first < s.size() && isSeparator(s[first])) ++first;
    if (first == s.size()) return "_";
    std::size_t last = s.size() - 1;
    while (isSeparator(s[last])) --last;
    for (std::size_t i = first; i < last; ++i)
        if (isSeparator(s[i])) s[i] = '_';
    return s;
}

class Writer {
public:
    std::string out;

    void group(const char*) { }
    void number(const int& v, const Accepts&)
    {
        char buf[16];
        const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        out.append(buf, end);
        out += ' ';
    }
    void card(const Card& c)
    {
        number(c.suit, kSuit);
        number(c.rank, kRank);
    }
    void text(const char* field, std::size_t capacity)
    {
        out += asToken(field, capacity);
        out += ' ';
    }
};

// A token as a message may show it: short, printable.
std::string shown(std::string_view token)
{
    std::string s;
    for (std::size_t i = 0; i < token.size() && i < 20; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        s += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (token.size() > 20) s += "...";
    return "\"" + s + "\"";
}

std::string describe(const Accepts& a)
{
    if (a.count == 0) return "outside " + std::to_string(a.lo) + ".." + std::to_string(a.hi);
    std::string s = "not one of ";
    for (int i = 0; i < a.count; ++i) s += (i ? ", " : "") + std::to_string(a.values[i]);
    return s;
}

class Reader {
public:
    explicit Reader(const std::vector<std::string_view>& tokens) : tokens_(tokens) { }

    const std::string& error() const { return error_; }

    void group(const char* what) { what_ = what; }

    void number(int& field, const Accepts& accepts)
    {
        if (!error_.empty()) return;
        const std::string_view t = tokens_[next_++];
        if (t.size() > kMaxNumberToken) return fail("is too long for a number");
        // Only what the writer writes: an optional minus sign and digits.
        const char* begin = t.data();
        const char* end = t.data() + t.size();
        int value = 0;
        const auto [stop, ec] = std::from_chars(begin, end, value);
        if (stop != end || ec == std::errc::invalid_argument)
            return fail("is " + shown(t) + ", not a whole number");
        if (ec == std::errc::result_out_of_range) return fail("is " + shown(t) + ", far too large a number");
        if (!accepts(value)) return fail("is " + std::to_string(value) + ", " + describe(accepts));
        field = value;
    }

    void card(Card& c)
    {
        number(c.suit, kSuit);
        number(c.rank, kRank);
        if (error_.empty() && (c.suit < 0) != (c.rank < 0)) {
            --next_;
            fail("is half a card: suit " + std::to_string(c.suit) + " with rank " + std::to_string(c.rank));
        }
    }

    void text(char* field, std::size_t capacity)
    {
        if (!error_.empty()) return;
        const std::string_view t = tokens_[next_++];
        if (t.size() > capacity - 1)
            return fail("is " + shown(t) + ", longer than its " + std::to_string(capacity - 1) + " characters");
        if (t.find('\0') != std::string_view::npos) return fail("holds a zero byte");
        std::memcpy(field, t.data(), t.size());
        field[t.size()] = '\0';
    }

private:
    void fail(const std::string& what)
    {
        error_ = "entry " + std::to_string(next_) + " of " + std::to_string(kTokenCount) + " (" + what_ + ") " + what;
    }

    const std::vector<std::string_view>& tokens_;
    std::size_t next_ = 0;
    const char* what_ = "";
    std::string error_;
};

// At most limit tokens; one more than the file may hold is enough to know
// that it holds too many.
std::vector<std::string_view> splitTokens(std::string_view text, std::size_t limit)
{
    std::vector<std::string_view> tokens;
    tokens.reserve(limit);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (tokens.size() < limit) {
        while (p != end && isSeparator(*p)) ++p;
        if (p == end) break;
        const char* const start = p;
        while (p != end && !isSeparator(*p)) ++p;
        tokens.emplace_back(start, static_cast<std::size_t>(p - start));
    }
    return tokens;
}

std::string cardText(const Card& c)
{
    static constexpr char kRanks[] = "23456789TJQKA", kSuits[] = "scdh";
    return std::string(1, kRanks[c.rank]) + kSuits[c.suit];
}

// Where a card stands, for the message: the group and its entry number.
struct CardPlace {
    Card card;
    const char* group;
    int entry;  // 1-based, as the reader's messages count
};

// Every card in play is dealt once: the human's and every seated computer's
// hole cards and the board hold no card twice. A character seated on the
// options page has no cards of this hand yet, so while the page is open the
// computers are only held against the human and the board.
std::string checkCards(const Game& g, const FileGlobals& w)
{
    const int holeCount = w.gameKind == 2 ? 4 : 2;
    constexpr int kHoleCardsAt = 1, kHumanCardsAt = kHoleCardsAt + 72, kBoardAt = kHumanCardsAt + 8;
    std::vector<CardPlace> shared, computers;
    for (int k = 0; k < holeCount; ++k)
        shared.push_back({g.humanHoleCards[k], "the human's hole cards", kHumanCardsAt + 2 * k});
    for (int k = 0; k < 5; ++k) shared.push_back({g.board[k], "the board", kBoardAt + 2 * k});
    for (int s = 0; s < 9; ++s)
        if (!g.seatEmpty[s])
            for (int k = 0; k < holeCount; ++k)
                computers.push_back({g.holeCards[s][k], "the computer seats' hole cards", kHoleCardsAt + 8 * s + 2 * k});

    const bool joinsPending = w.screenMode == 5;
    const CardPlace* seen[52] = {};
    bool fromComputer[52] = {};
    auto place = [&](const CardPlace& p, bool computer) -> std::string {
        if (p.card.suit < 0) return {};
        const int code = cardCode(p.card);
        const CardPlace* first = seen[code];
        if (first && !(joinsPending && computer && fromComputer[code]))
            return "entry " + std::to_string(p.entry) + " of " + std::to_string(kTokenCount) + " (" + p.group +
                   ") deals " + cardText(p.card) + " a second time: entry " + std::to_string(first->entry) + " (" +
                   first->group + ") holds it already";
        if (!first) {
            seen[code] = &p;
            fromComputer[code] = computer;
        }
        return {};
    };
    // In the file's order, so the entry named is the later of the two.
    for (const CardPlace& p : computers)
        if (std::string twice = place(p, true); !twice.empty()) return twice;
    for (const CardPlace& p : shared)
        if (std::string twice = place(p, false); !twice.empty()) return twice;
    return {};
}

// Rules between fields, checked once every field is in range.
std::string checkRules(const Game& g, const FileGlobals& w)
{
    if (g.countBetsMode == 1 && !kRaiseCapCount(g.raiseCap))
        return "the raise cap is " + std::to_string(g.raiseCap) + ", but with counted bets it must be one of 2, 3, 4, 999";
    // Players leave a table (a computer without a big blind), but no more
    // than its size ever sit at it.
    int seated = 0;
    for (int s = 0; s < 10; ++s)
        if (!g.seatEmpty[s]) ++seated;
    if (seated > g.tableSize)
        return "the table size is " + std::to_string(g.tableSize) + ", but " + std::to_string(seated) +
               " seats hold players";
    return checkCards(g, w);
}

// A game saved while no seat was still to act shows no bets or raises of
// the finished round: such seats are back to "not yet acted".
void clearFinishedRound(Game& g)
{
    for (int s = 0; s < 10; ++s)
        if (g.toAct[s] != 0) return;
    for (int s = 0; s < 10; ++s)
        if (g.action[s] > kActionCheck) g.action[s] = kActionNone;
}

}  // namespace

std::string write(const Game& g, const FileGlobals& w)
{
    Writer writer;
    writer.out.reserve(24 * 1024);
    visitGameFile(writer, g, w);
    return std::move(writer.out);
}

std::string read(std::string_view text, Game& g, FileGlobals& w)
{
    const std::vector<std::string_view> tokens = splitTokens(text, kTokenCount + 1);
    if (tokens.empty()) return "the file is empty";
    if (tokens.size() < static_cast<std::size_t>(kTokenCount))
        return "the file ends after " + std::to_string(tokens.size()) + " of its " + std::to_string(kTokenCount) +
               " entries";
    if (tokens.size() > static_cast<std::size_t>(kTokenCount))
        return "the file holds more than its " + std::to_string(kTokenCount) + " entries";

    // Everything is read into copies first; the game changes only when the
    // whole file has been accepted.
    auto parsed = std::make_unique<Game>(g);
    FileGlobals parsedGlobals = w;
    Reader reader(tokens);
    visitGameFile(reader, *parsed, parsedGlobals);
    if (!reader.error().empty()) return reader.error();
    if (std::string broken = checkRules(*parsed, parsedGlobals); !broken.empty()) return broken;
    clearFinishedRound(*parsed);

    g = *parsed;
    w = parsedGlobals;
    return {};
}

}  // namespace game_file
