// The tournament lobby: a panel over the table with a block per table and
// every entrant's name and chips, the list of tables, the ranking and the
// statistics. It only reads the tournament; opening it refreshes every text
// and fits the panel to the window.
#include "presentation/lobby_panel.h"

#include <algorithm>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"
#include "platform/font.h"
#include "presentation/lobby_layout.h"
#include "sdimain.h"
#include "tournament/tournament_kinds.h"

namespace {

constexpr int kEntrants = kLobbyEntrants;
constexpr int kBlocks = kLobbyBlocks;

// Design numbers of the form: the first frame, the last chip label.
constexpr int kFirstFrameTop = 27;
constexpr int kFrameWidth = 100;
constexpr int kFrameHeight = 188;
constexpr int kLastChipTop = 548;
constexpr int kEntrantHeight = 13;
// The chips' label is wide enough for six figures, all the chips a field
// holds; the names of up to seven letters keep the rest.
constexpr int kNameWidth = 46;
constexpr int kChipWidth = 42;
// A pixel smaller than the form's design: the installed serif face runs
// wider, and "Stake" would cross the frame's edge.
constexpr int kHeaderPixels = 12;

// The base window's design of the side panels and the button, all inside
// the window's client area under the menu.
constexpr int kPanelHeight = 585;
constexpr int kBaseWindowPanelTop = (592 - kPanelHeight) / 2 - 10;
constexpr int kSidePanelWidth = 154;
constexpr int kRankingWidth = 163;

constexpr platform::Colour kNavy = platform::Colour::rgb(0x000080);
constexpr platform::Colour kLobbyGreen = platform::Colour::rgb(0x0B5D2A);
constexpr platform::Colour kFrameFill = platform::colours::cream;
constexpr platform::Colour kTitleGold = platform::Colour::rgb(0xFFE680);

std::string tableTitle(int k)
{
    // The blanks centre the caption over the frame.
    return (k < 9 ? "           Table " : "         Table ") + std::to_string(k + 1) + "  ";
}

platform::Label* newLabel(platform::Parent parent, std::vector<std::unique_ptr<platform::Label>>& into,
                          const std::string& caption, const platform::Font& font)
{
    into.push_back(std::make_unique<platform::Label>(parent, caption));
    platform::Label* l = into.back().get();
    l->setFont(font);
    l->setTransparent(true);
    return l;
}

// A caption written letter by letter downwards.
void verticalCaption(platform::Panel& panel, std::vector<std::unique_ptr<platform::Label>>& into,
                     const char* text, int left, int top, const platform::Font& font)
{
    for (int i = 0; text[i]; ++i) {
        platform::Label* l = newLabel(panel, into, std::string(1, text[i]), font);
        l->setAutoSize(false);
        l->setBounds(left, top + 8 * i, 9, 9);
    }
}

}  // namespace

LobbyComponents::LobbyComponents(TForm1& f)
{
    const platform::Font titleFont = platform::Font::pixels("Garamond", 15, true);
    platform::Font headerFont = platform::Font::pixels("Times New Roman", kHeaderPixels, true);
    headerFont.colour = kNavy;
    platform::Font blockTitleFont = titleFont;
    blockTitleFont.italic = true;
    blockTitleFont.colour = kNavy;
    const platform::Font entrantFont = platform::Font::pixels("Tahoma", 11);

    for (int k = 0; k < kBlocks; ++k) {
        frames.push_back(std::make_unique<platform::Shape>(f.TournamentsPanel, platform::ShapeKind::RoundRect));
        platform::Shape& s = *frames.back();
        s.setBrushColour(kFrameFill);
        s.setPenColour(kNavy);
        s.setPenWidth(2);
        s.setBounds(0, kFirstFrameTop, kFrameWidth, kFrameHeight);
        s.hide();
    }
    for (int k = 0; k < kBlocks; ++k) {
        newLabel(f.TournamentsPanel, titles, tableTitle(k), blockTitleFont)->hide();
        const char* header = k == 2 || k == 6 ? "Players     Stake   " : "Players      Stake   ";
        newLabel(f.TournamentsPanel, headers, header, headerFont)->hide();
    }
    for (int k = 0; k < kEntrants; ++k) {
        platform::Label* name = newLabel(f.TournamentsPanel, names, "  ", entrantFont);
        platform::Label* chip = newLabel(f.TournamentsPanel, chips, "0", entrantFont);
        for (platform::Label* l : {name, chip}) {
            l->setAutoSize(false);
            l->hide();
        }
        name->setBounds(0, 0, kNameWidth, kEntrantHeight);
        chip->setBounds(0, k == kEntrants - 1 ? kLastChipTop : 0, kChipWidth, kEntrantHeight);
    }

    // The statistics' and lists' captions.
    platform::Font caption = platform::Font::pixels("Times New Roman", 13, true);
    caption.colour = kNavy;
    const char* statistics[] = {"Entrants:  ", "Remaining:  ", "Level:  ", "Largest:  ", "Average:  ", "Smallest:  "};
    for (int i = 0; i < 6; ++i) newLabel(f.Panel8, captions, statistics[i], caption)->setBounds(10, 8 + 19 * i, 80, 16);
    newLabel(f.Panel9, captions, "Rank", caption)->setBounds(6, 8, 40, 16);
    newLabel(f.Panel9, captions, "Player", caption)->setBounds(54, 8, 50, 16);
    newLabel(f.Panel9, captions, "Chips", caption)->setBounds(112, 8, 40, 16);
    platform::Font small = platform::Font::pixels("Arial", 9, true);
    small.colour = kNavy;
    verticalCaption(f.Panel10, captions, "Table", 8, 4, small);
    verticalCaption(f.Panel10, captions, "Players", 30, 2, small);
    newLabel(f.Panel10, captions, "Largest", small)->setBounds(56, 28, 40, 12);
    newLabel(f.Panel10, captions, "Stack", small)->setBounds(62, 42, 40, 12);
    newLabel(f.Panel10, captions, "Smallest", small)->setBounds(102, 28, 46, 12);
    newLabel(f.Panel10, captions, "Stack", small)->setBounds(110, 42, 40, 12);
}

void TForm1::setUpLobby()
{
    lobbyComponents = std::make_unique<LobbyComponents>(*this);

    TournamentsPanel.setColour(kLobbyGreen);
    TournamentsPanel.setBevels(platform::BevelCut::Raised, platform::BevelCut::None);
    TournamentsPanel.setBounds(1, 0, 798, kPanelHeight);

    platform::Font title = platform::Font::pixels("Palatino Linotype", 19, true);
    title.italic = true;
    title.colour = kTitleGold;
    Label41.setFont(title);
    Label41.setTransparent(true);
    Label41.setLeft(270);
    Label41.setTop(4);

    const platform::Font values = platform::Font::pixels("Times New Roman", 13, true);
    platform::Label* const statistics[] = {&entr_, &rema_, &leve_, &larg_, &aver_, &smal_};
    for (int i = 0; i < 6; ++i) {
        statistics[i]->setFont(values);
        statistics[i]->setTransparent(true);
        statistics[i]->setBounds(92, 8 + 19 * i, 56, 16);
    }
    vseg_.hide();
    Panel8.setColour(platform::colours::moneyGreen);
    Panel9.setColour(platform::colours::skyBlue);
    Panel10.setColour(platform::colours::moneyGreen);

    const platform::Font list = platform::Font::pixels("Courier New", 12);
    ListBox1.setFont(list);
    ListBox2.setFont(list);

    Button4.OnClick = [this] { Button4Click(); };
    TournamentsPanel.hide();

    window_controls::hooks().lobbyTitle = [] { return Form1 ? Form1->Label41.caption().c_str() : nullptr; };
    window_controls::hooks().setLobbyTitle = [](const char* title) {
        if (Form1) Form1->Label41.setCaption(title);
    };
}

void fillLobbyTables()
{
    if (!Form1) return;
    LobbyComponents& c = *Form1->lobbyComponents;
    for (int k = 0; k < kEntrants; ++k) {
        lobbyNameLabels[k] = c.names[k].get();
        lobbyChipLabels[k] = c.chips[k].get();
    }
    for (int k = 0; k < kBlocks; ++k) {
        lobbyTableTitles[k] = c.titles[k].get();
        lobbyTableHeaders[k] = c.headers[k].get();
        lobbyTableFrames[k] = c.frames[k].get();
    }
    game.lobbyFrameTop = lobbyTableFrames[0]->top();
    game.lobbyRowsBottom = lobbyChipLabels[kEntrants - 1]->top() + lobbyChipLabels[kEntrants - 1]->height() + 5;
    game.lobbyFrameHeight = lobbyTableFrames[0]->height();
}

namespace {

bool lobbyReady() { return Form1 && lobbyNameLabels[0]; }

bool hasTableBlocks(int k, int tables) { return k < tables && game.tournamentTableSize > 2; }

// The blocks and entrant labels at their places in the grid: the left edges
// always, the tops (and the frames' height) when asked.
void placeGrid(const LobbyGrid& grid, int tables, bool tops)
{
    // Five blocks in the base window stand closer than a frame is wide, so
    // that each frame's right edge lies under its neighbour: the header's
    // letters take a pixel less there, and "Stake" ends before the next frame.
    const bool crowded = grid.pitch < kFrameWidth + 2;
    platform::Font headerFont = lobbyTableHeaders[0]->font();
    headerFont.pixelHeight = crowded ? kHeaderPixels - 1 : kHeaderPixels;
    for (int k = 0; k < kBlocks; ++k) {
        if (!hasTableBlocks(k, tables)) continue;
        const TableBlockPlace p = tableBlockPlace(grid, k);
        lobbyTableTitles[k]->setLeft(p.titleLeft);
        lobbyTableFrames[k]->setLeft(p.frameLeft);
        lobbyTableHeaders[k]->setFont(headerFont);
        lobbyTableHeaders[k]->setLeft(p.headerLeft);
        if (!tops) continue;
        lobbyTableTitles[k]->setTop(p.titleTop);
        lobbyTableFrames[k]->setTop(p.frameTop);
        lobbyTableFrames[k]->setHeight(grid.frameHeight);
        lobbyTableHeaders[k]->setTop(p.headerTop);
    }
    for (int k = 0; k < std::min(kEntrants, grid.seats * tables); ++k) {
        const EntrantPlace p = entrantPlace(grid, k);
        lobbyNameLabels[k]->setLeft(p.nameLeft);
        lobbyChipLabels[k]->setLeft(p.chipLeft);
        if (!tops) continue;
        lobbyNameLabels[k]->setTop(p.top);
        lobbyChipLabels[k]->setTop(p.top);
    }
}

void showEntrant(int k)
{
    const bool human = k == game.tournamentTableSize - 1;
    lobbyNameLabels[k]->setCaption(human ? std::string(playerName) : game.tournamentNames[k]);
    lobbyChipLabels[k]->setCaption(std::to_string(game.tournamentChips[k]));
}

// The side panels and the button: fitted to a large window, or the design's
// own places in the base window.
void fitSidePanels(TForm1& f, int W, int H)
{
    // More than 20 tables make the table list scroll: the list and the panels
    // beside it widen so that the scroll bar leaves its last column whole.
    const int e = game.tableCount > 20 ? 30 : 0;
    const int sideWidth = e ? 164 : kSidePanelWidth;
    const int listWidth = e ? 159 : kSidePanelWidth - 5;
    const int rankingLeft = game.tableCount < 20 ? 158 : 172;
    if (W <= kLobbyLargeWindow) {
        f.Panel8.setBounds(2, 48, sideWidth, 126);
        f.Panel10.setBounds(2, 178, sideWidth, 330);
        f.ListBox1.setBounds(2, 60, listWidth, 266);
        f.Panel9.setBounds(rankingLeft, 48, kRankingWidth, 460);
        f.ListBox2.setBounds(3, 30, 156, 426);
        f.Button4.setBounds(42, 514, 75, 25);
        f.Label41.setLeft(270);
        return;
    }
    const int d = (H - 600) / 3, d5 = (H - 600) / 5;
    f.Panel8.setBounds(2, d5 + 48 - e, sideWidth, 126);
    f.Panel10.setBounds(2, d5 + 178 - e, sideWidth, d + 2 * e + 378);
    f.ListBox1.setBounds(2, 60, listWidth, d + 2 * e + 314);
    f.Panel9.setBounds(rankingLeft, d5 + 48 - e, kRankingWidth, d + 2 * e + 509);
    f.ListBox2.setBounds(3, 30, 156, d + 2 * e + 475);
    f.Button4.setBounds((W - 800) / 2 + 328, 2 * d + 551, 75, 25);
    f.Label41.setLeft((W - 800) / 2 + 270);
}

// Moves the grid so that its bottom margin is 80 pixels larger than its top.
void centreGridVertically(int panelHeight)
{
    const int tables = game.tableCountAtStart;
    const LobbyGridExtent extent = lobbyGridExtent();
    const int dy = (panelHeight - extent.bottom - extent.top - 80) / 2;
    for (int k = 0; k < kBlocks; ++k) {
        if (tables >= 20 || !hasTableBlocks(k, tables)) continue;
        for (platform::Control* c : {static_cast<platform::Control*>(lobbyTableTitles[k]),
                                     static_cast<platform::Control*>(lobbyTableFrames[k]),
                                     static_cast<platform::Control*>(lobbyTableHeaders[k])})
            c->setTop(c->top() + dy);
    }
    for (int k = 0; k < kEntrants; ++k) {
        lobbyNameLabels[k]->setTop(lobbyNameLabels[k]->top() + dy);
        lobbyChipLabels[k]->setTop(lobbyChipLabels[k]->top() + dy);
    }
}

}  // namespace

LobbyGridExtent lobbyGridExtent()
{
    const int tables = game.tableCountAtStart;
    if (!lobbyReady() || tables < 1) return {0, 0};
    if (tables < 20) {
        const platform::Shape& first = *lobbyTableFrames[0];
        const platform::Shape& last = *lobbyTableFrames[std::min(tables, kBlocks) - 1];
        return {first.top(), last.top() + last.height()};
    }
    const int lastEntrant = std::min(kEntrants, game.tournamentTableSize * tables) - 1;
    return {lobbyChipLabels[0]->top(), lobbyChipLabels[lastEntrant]->top() + lobbyChipLabels[lastEntrant]->height()};
}

void windowPlaceLobbyForSetUp()
{
    if (!lobbyReady()) return;
    const int tables = game.tableCount;
    placeGrid(lobbyGrid(game, Form1->width(), tables), tables, true);
    for (int k = 0; k < kBlocks; ++k) {
        const bool shown = hasTableBlocks(k, tables);
        lobbyTableTitles[k]->setVisible(shown);
        lobbyTableFrames[k]->setVisible(shown);
        lobbyTableHeaders[k]->setVisible(shown);
    }
    for (int k = 0; k < kEntrants; ++k) {
        const bool shown = k < tables * game.tournamentTableSize;
        if (shown) showEntrant(k);
        // Tables of two have no block: their entrants stand on the felt in
        // the frames' cream instead of the frames' black.
        const bool framed = hasTableBlocks(k / std::max(1, game.tournamentTableSize), tables);
        for (platform::Label* l : {lobbyNameLabels[k], lobbyChipLabels[k]})
            l->setFontColour(framed ? platform::colours::black : kFrameFill);
        lobbyNameLabels[k]->setVisible(shown);
        lobbyChipLabels[k]->setVisible(shown);
    }
}

void windowShowPlayerInLobby()
{
    const int k = game.tournamentTableSize - 1;
    if (k >= 0 && k < 108 && lobbyNameLabels[k]) lobbyNameLabels[k]->setCaption(playerName);
}

void TForm1::ShowTournamentLobby1Click()
{
    if (!lobbyReady()) return;
    const int W = width(), H = height();
    // A large window moves the grid down to centre it; the base window takes
    // it back to where the set-up put it, so that nothing falls off its foot.
    placeGrid(lobbyGrid(game, W, game.tableCountAtStart), game.tableCountAtStart, W <= kLobbyLargeWindow);

    ListBox1.setItems(tableListLines(game));
    ListBox2.setItems(rankingLines(game, playerName));

    int panelWidth = 798, panelHeight = kPanelHeight;
    if (W > kLobbyLargeWindow) {
        panelWidth = W - 4;
        panelHeight = H - 10;
    }
    TournamentsPanel.setWidth(panelWidth);
    TournamentsPanel.setHeight(panelHeight);
    fitSidePanels(*this, W, H);
    if (W > kLobbyLargeWindow) centreGridVertically(panelHeight);
    // A few pixels above the window's top edge: the panel's upper border
    // goes under the menu bar, the title's glyphs stay clear of it.
    TournamentsPanel.setLeft((W - panelWidth) / 2);
    if (W > kLobbyLargeWindow) {
        TournamentsPanel.setTop((H - panelHeight) / 2 - 10);
    } else {
        // The base window's panel stands where it stands in the 800 x 592
        // window whatever the height, and ends at the window's foot so that
        // its lower border shows.
        TournamentsPanel.setTop(kBaseWindowPanelTop);
        TournamentsPanel.setHeight(std::min(kPanelHeight, clientHeight() - kBaseWindowPanelTop));
    }

    for (int k = 0; k < std::min(kEntrants, game.tournamentTableSize * game.tableCountAtStart); ++k) showEntrant(k);

    entr_.setCaption(std::to_string(game.tournamentPlayers));
    rema_.setCaption(std::to_string(game.playersRemaining));
    leve_.setCaption(std::to_string(game.blindLevel));
    larg_.setCaption(std::to_string(game.maxChips));
    smal_.setCaption(std::to_string(game.minChips));
    if (game.playersRemaining > 0) aver_.setCaption(std::to_string(lobbyAverage(game, doubleStakeTournament())));
    vseg_.setCaption(std::to_string(game.totalChips));

    TournamentsPanel.show();
}

void TForm1::Button4Click() { TournamentsPanel.hide(); }
