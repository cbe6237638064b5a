// Every text the window shows stands inside the window and inside the panel
// or frame that holds it, and no two texts cover each other, at every window
// width from 800 to 1920 pixels and at the base and the largest heights: at
// the table, on the options screen, on the help pages and in the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/form.h"
#include "platform/test_hooks.h"
#include "presentation/lobby_panel.h"
#include "presentation/window_state.h"
#include "window_scenes.h"

namespace {

using platform::Rect;

constexpr int kScreenWidth = 1920, kScreenHeight = 1200;
constexpr int kBaseHeight = 592;

std::vector<std::pair<int, int>> windowSizes()
{
    std::vector<std::pair<int, int>> sizes;
    for (int w = 800; w <= kScreenWidth; w += 40)
        for (int h : {kBaseHeight, kScreenHeight}) sizes.push_back({w, h});
    return sizes;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string show(const Rect& r)
{
    std::ostringstream s;
    s << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return s.str();
}

// A text on the screen: its words (or picture) and the boxes of its letters
// and of what must hold it.
struct Placed {
    std::string text;
    Rect ink;
    Rect holder;
    bool cut = false;  // a control too narrow for its text
    int written = -1;  // canvas texts: the log entry that wrote it last
};

// The pictures that carry words or figures: the action labels, the digits,
// the character names and the winner's ribbon.
bool carriesText(const std::string& file)
{
    for (const char* f : {"bets.bmp", "names1.bmp", "winner.bmp", "newdig1.bmp", "newdig3.bmp", "dig.bmp",
                          "bigdig.bmp"})
        if (file == f) return true;
    return file.rfind("newdig", 0) == 0;
}

class Screen {
public:
    explicit Screen(WindowSession& s) : form_(s.form()) {}

    Rect client() const { return {0, 0, form_.clientWidth(), form_.clientHeight()}; }

    // The texts the canvas wrote since the log was cleared, each held by the
    // window unless a holder is given for it.
    std::vector<Placed> drawnTexts(const std::map<std::string, Rect>& holders = {}) const
    {
        std::vector<Placed> out;
        std::map<std::tuple<std::string, int, int>, std::size_t> seen;
        const std::vector<platform::LogEntry>& log = platform::hooks().log();
        for (std::size_t i = 0; i < log.size(); ++i) {
            const platform::LogEntry& e = log[i];
            Placed p;
            std::tuple<std::string, int, int> key;
            if (e.kind == platform::LogKind::Text) {
                const Rect ink = platform::simulate::inkOf(e);
                if (ink.width() <= 0) continue;  // blanks only
                std::string words = e.name;
                words.erase(0, words.find_first_not_of(' '));
                const auto h = holders.find(words);
                p = {words, ink, h == holders.end() ? client() : h->second};
                key = {e.name, ink.left, ink.top};
            } else if ((e.kind == platform::LogKind::Copy || e.kind == platform::LogKind::Draw) &&
                       carriesText(e.name)) {
                const Rect box = e.kind == platform::LogKind::Copy
                                     ? e.dest
                                     : Rect{e.x, e.y, e.x + e.source.width(), e.y + e.source.height()};
                p = {e.name, box, client()};
                key = {e.name + std::to_string(e.source.left), box.left, box.top};
            } else {
                continue;
            }
            // Written again at the same place: the last writing is the one seen.
            p.written = static_cast<int>(i);
            const auto [at, fresh] = seen.insert({key, out.size()});
            if (fresh) out.push_back(p);
            else out[at->second].written = p.written;
        }
        return out;
    }

    // The captions and lines of the shown controls, each held by its
    // control (a text must not be cut) and by the panels around it.
    std::vector<Placed> controlTexts() const
    {
        std::vector<Placed> out;
        for (const platform::simulate::ShownText& t : platform::simulate::shownTexts(form_)) {
            const bool cut = t.advance.left < t.control.left || t.advance.right > t.control.right;
            out.push_back({t.text, t.ink, t.holder, cut});
        }
        return out;
    }

private:
    TForm1& form_;
};

// Every text inside the window and its holder; no two texts overlap.
void expectReadable(const std::vector<Placed>& texts, const Rect& window, const std::string& where)
{
    for (const Placed& t : texts) {
        EXPECT_TRUE(inside(t.ink, window)) << where << ": \"" << t.text << "\" " << show(t.ink)
                                           << " leaves the window " << show(window);
        if (!(t.holder == window)) {
            EXPECT_TRUE(inside(t.ink, t.holder)) << where << ": \"" << t.text << "\" " << show(t.ink)
                                                 << " leaves its holder " << show(t.holder);
        }
        EXPECT_FALSE(t.cut) << where << ": \"" << t.text << "\" " << show(t.ink) << " is cut by its control";
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(texts[i].ink, texts[j].ink))
                << where << ": \"" << texts[i].text << "\" " << show(texts[i].ink) << " and \"" << texts[j].text
                << "\" " << show(texts[j].ink) << " overlap";
}

bool isPicture(const platform::LogEntry& e)
{
    return e.kind == platform::LogKind::Draw || e.kind == platform::LogKind::Copy;
}

bool isCard(const std::string& file) { return file.rfind("card", 0) == 0; }

// No picture drawn after a text stands over its letters, and no text is
// written straight onto a card, whose white face would swallow it: a text
// over a card needs a ground of its own laid after the card.
void expectUncovered(const std::vector<Placed>& texts, const std::string& where)
{
    const std::vector<platform::LogEntry>& log = platform::hooks().log();
    for (const Placed& t : texts) {
        if (t.written < 0) continue;
        for (std::size_t j = t.written + 1; j < log.size(); ++j) {
            if (!isPicture(log[j])) continue;
            const Rect box = platform::simulate::paintedBoxOf(log[j]);
            EXPECT_FALSE(overlap(box, t.ink)) << where << ": \"" << t.text << "\" " << show(t.ink) << " is covered by "
                                              << log[j].name << " " << show(box);
        }
        if (log[t.written].kind != platform::LogKind::Text) continue;
        // What lies under each of its pixels: the last picture painted there.
        std::vector<std::pair<std::size_t, Rect>> under;
        for (int j = 0; j < t.written; ++j)
            if (isPicture(log[j])) {
                const Rect box = platform::simulate::paintedBoxOf(log[j]);
                if (overlap(box, t.ink)) under.push_back({j, box});
            }
        int onCard = 0;
        std::string card;
        for (int y = t.ink.top; y < t.ink.bottom; ++y)
            for (int x = t.ink.left; x < t.ink.right; ++x)
                for (auto u = under.rbegin(); u != under.rend(); ++u) {
                    const Rect& b = u->second;
                    if (x < b.left || x >= b.right || y < b.top || y >= b.bottom) continue;
                    if (isCard(log[u->first].name)) {
                        ++onCard;
                        card = log[u->first].name;
                    }
                    break;
                }
        EXPECT_EQ(onCard, 0) << where << ": \"" << t.text << "\" " << show(t.ink) << " is written on " << card;
    }
}

std::string sizeName(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// The seats' places in the two rows, from left to right.
constexpr int kTopRow[5] = {2, 3, 4, 5, 6};
constexpr int kBottomRow[5] = {1, 0, 9, 8, 7};

// Each seat's panel, across: from its action plate to the end of its total
// plate (the two label plates drawn in its row, counted from the left).
std::map<int, Rect> seatPanels(const Rect& window)
{
    std::map<int, std::set<int>> platesByRow;
    int plateWidth = 0;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Draw && e.name == "alm.bmp") {
            platesByRow[e.y].insert(e.x);
            plateWidth = e.source.width();
        }
    std::map<int, Rect> panels;
    int row = 0;
    for (const auto& [y, xs] : platesByRow) {
        if (xs.size() < 8) continue;  // a plate drawn again on its own
        const std::vector<int> left(xs.begin(), xs.end());
        const int* seats = row == 0 ? kTopRow : kBottomRow;
        for (int col = 0; 2 * col + 1 < static_cast<int>(left.size()); ++col)
            // The panel starts two pixels left of its action plate.
            panels[seats[col]] = {left[2 * col] - 2, window.top, left[2 * col + 1] + plateWidth, window.bottom};
        ++row;
    }
    return panels;
}

// Play starts on the wide screen, then the player drags the window to w x h;
// the ten seats and the chip piles keep it at least 1000 x 750.
void playAt(WindowSession& s, int w, int h)
{
    s.play();
    scenes::sizeWindow(s, w, h);
    ASSERT_EQ(s.form().width(), std::max(w, 1000));
    ASSERT_EQ(s.form().height(), std::max(h, 750));
}

void expectHelpPagesReadable(WindowSession& s, const std::string& where)
{
    for (int page = 1; page <= 4; ++page) {
        scenes::showHelpPage(s, page);
        const Screen screen(s);
        const Rect window = screen.client();
        const platform::Panel& panel = s.form().Panel1;
        const Rect box{panel.left(), panel.top(), panel.left() + panel.width(), panel.top() + panel.height()};
        const std::string at = where + " help page " + std::to_string(page);
        EXPECT_TRUE(inside(box, window)) << at << ": the panel " << show(box) << " leaves the window";
        expectReadable(screen.controlTexts(), window, at);
    }
}

}  // namespace

namespace {

// The table with its seats and winnings, every text where it belongs.
void expectTableReadable(WindowSession& s, bool tournament, const std::string& size)
{
    std::size_t seated = 0;
    for (int seat = 0; seat < 10; ++seat) seated += game.seatEmpty[seat] ? 0 : 1;
    const Screen screen(s);
    const Rect window = screen.client();
    const std::map<int, Rect> panels = seatPanels(window);
    const std::string where = size + (tournament ? " tournament table" : " table");
    ASSERT_EQ(panels.size(), seated) << where;

    // Each seat's name, total caption and winnings belong to its panel.
    std::map<std::string, Rect> holders;
    holders["Total:"] = {};  // one per seat, checked below
    for (int seat = 0; seat < 10; ++seat) {
        if (game.seatEmpty[seat]) continue;
        if (tournament && seat < 9) holders[game.tournamentNameText[seat]] = panels.at(seat);
        if (game.potParts[seat][2] > 0)
            holders["$" + std::to_string(game.potParts[seat][2])] = panels.at(seat);
    }
    holders[playerNameLong] = panels.at(9);
    std::vector<Placed> texts = screen.drawnTexts(holders);
    int captions = 0;
    for (Placed& t : texts) {
        if (t.text != "Total:") continue;
        ++captions;
        // The caption's own seat: the panel it starts in.
        t.holder = window;
        for (const auto& [seat, panel] : panels)
            if (t.ink.left >= panel.left && t.ink.left < panel.right) t.holder = panel;
        if (t.holder == window) t.holder = {};
    }
    EXPECT_EQ(captions, static_cast<int>(seated)) << where << ": every seat's panel shows its caption";
    int winners = 0, amounts = 0;
    for (int seat = 0; seat < 10; ++seat) winners += game.potParts[seat][2] > 0 ? 1 : 0;
    for (const Placed& t : texts) amounts += t.text[0] == '$' ? 1 : 0;
    EXPECT_EQ(amounts, winners) << where << ": every winner's amount is shown";
    expectUncovered(texts, where);
    for (const Placed& t : screen.controlTexts()) texts.push_back(t);
    expectReadable(texts, window, where);
}

}  // namespace

TEST(WindowSizes, TableTextsStandInsideTheirSeatsPanelsAndApart)
{
    for (const bool tournament : {false, true}) {
        for (const int h : {kBaseHeight, 600}) {
            WindowSession s(5, 800, 600);
            s.play();
            scenes::sizeWindow(s, 800, h);
            ASSERT_EQ(s.form().width(), 800);
            const std::string size = sizeName(800, h) + " on an 800 x 600 screen";
            scenes::showTable(s, 5, tournament);
            expectTableReadable(s, tournament, size);
            scenes::showWinnings(s);
            expectTableReadable(s, tournament, size + " at the hand's end");
        }
        for (const auto& [w, h] : windowSizes()) {
            WindowSession s(5, kScreenWidth, kScreenHeight);
            playAt(s, w, h);
            scenes::showTable(s, 5, tournament);
            expectTableReadable(s, tournament, sizeName(w, h));
            scenes::showWinnings(s);
            expectTableReadable(s, tournament, sizeName(w, h) + " at the hand's end");
        }
    }
}

TEST(WindowSizes, OptionsScreenTextsStandInsideTheWindowAndApart)
{
    for (const auto& [w, h] : windowSizes()) {
        WindowSession s(6, kScreenWidth, kScreenHeight);
        playAt(s, w, h);
        scenes::showOptions(s);
        const Screen screen(s);
        std::vector<Placed> texts = screen.drawnTexts();
        expectUncovered(texts, sizeName(w, h) + " options screen");
        for (const Placed& t : screen.controlTexts()) texts.push_back(t);
        expectReadable(texts, screen.client(), sizeName(w, h) + " options screen");
    }
}

TEST(WindowSizes, HelpPagesStandInsideTheWindowAndApart)
{
    for (const auto& [w, h] : windowSizes()) {
        // From the start screen, whose window has its base size whatever
        // the player drags it to, and from the table.
        WindowSession start(7, kScreenWidth, kScreenHeight);
        scenes::sizeWindow(start, w, h);
        expectHelpPagesReadable(start, sizeName(w, h) + " start screen");
        WindowSession table(7, kScreenWidth, kScreenHeight);
        playAt(table, w, h);
        expectHelpPagesReadable(table, sizeName(w, h) + " table");
    }
}

namespace {

// The lobby of every kind in the window as it stands, each entrant's name
// and chips inside his table's frame where the tables have one.
void expectLobbiesReadable(WindowSession& s, const std::string& size)
{
    // At the start, and with every label showing the most an entrant can
    // hold: all the chips of the field.
    for (const bool richest : {false, true})
        for (const scenes::Kind& kind : scenes::kKinds) {
            scenes::showLobby(s, kind.shape, richest ? kind.fieldChips() : kind.stake);
            const Screen screen(s);
            const Rect window = screen.client();
            const std::string where =
                size + " lobby " + kind.name + (richest ? " with " + std::to_string(kind.fieldChips()) + " chips" : "");
            std::vector<Placed> texts = screen.controlTexts();
            // An entrant's name and chips stand inside his table's frame.
            const platform::Panel& panel = s.form().TournamentsPanel;
            for (int k = 0; k < game.tournamentPlayers; ++k) {
                const platform::Shape* frame = lobbyTableFrames[std::min(k / kind.shape.seats, 17)];
                if (!frame->visible()) continue;
                const Rect box{panel.left() + frame->left(), panel.top() + frame->top(),
                               panel.left() + frame->left() + frame->width(),
                               panel.top() + frame->top() + frame->height()};
                for (const platform::Label* l : {lobbyNameLabels[k], lobbyChipLabels[k]}) {
                    const Rect label{panel.left() + l->left(), panel.top() + l->top(),
                                     panel.left() + l->left() + l->width(), panel.top() + l->top() + l->height()};
                    EXPECT_TRUE(inside(label, box)) << where << ": entrant " << k << " \"" << l->caption() << "\" "
                                                    << show(label) << " leaves his frame " << show(box);
                }
            }
            expectReadable(texts, window, where);
        }
}

}  // namespace

TEST(WindowSizes, LobbyTextsStandInsideTheirPanelsAndFramesAndApart)
{
    // A screen narrower than ten seats need keeps the base window, which the
    // player may still drag a little taller.
    for (const int h : {kBaseHeight, 600}) {
        WindowSession s(8, 800, 600);
        s.play();
        scenes::sizeWindow(s, 800, h);
        ASSERT_EQ(s.form().width(), 800);
        expectLobbiesReadable(s, sizeName(800, h) + " on an 800 x 600 screen");
    }
    for (const auto& [w, h] : windowSizes()) {
        WindowSession s(8, kScreenWidth, kScreenHeight);
        playAt(s, w, h);
        expectLobbiesReadable(s, sizeName(w, h));
    }
}
