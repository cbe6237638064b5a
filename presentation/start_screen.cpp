// The start screen: name, sound, table size and the play and quit areas; and
// the way from it to the table, restored or fresh.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "presentation/game_file_names.h"
#include "presentation/line_up.h"
#include "presentation/start_screen.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

// Contact address of the mail link; QUORVEL_CONTACT overrides it.
constexpr const char* kDefaultContactAddress = "support@quorvel-poker.example";

struct SizeHighlight {
    int players;
    int image;
    int x;
    int y;
};

// The highlight drawn over the table-size strip for each size it offers.
constexpr SizeHighlight kSizeHighlights[] = {
    {2, picture::kStartTwoSeats, 105, 28},   {6, picture::kStartSixSeats, 222, 31},
    {8, picture::kStartEightSeats, 339, 29}, {9, picture::kStartNineSeats, 457, 29},
    {10, picture::kStartTenSeats, 577, 28},
};

struct SizeChoice {
    int lastX;
    int players;
};

// The selector's columns, left to right, from x 111 on.
constexpr SizeChoice kSizeChoices[] = {{214, 2}, {329, 6}, {444, 8}, {563, 9}, {759, 10}};

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool wideScreen() { return screenWidth() >= 1000; }

void drawSizeSelector()
{
    game.drawImage(picture::kStartTableSizes, 102, 2, 0);
    for (const SizeHighlight& h : kSizeHighlights)
        if (h.players == playersAtTable) game.drawImage(h.image, h.x, h.y, 0);
}

// Copies the first characters of text into a name buffer, never splitting a
// character and never overflowing the buffer.
void copyLeadingCharacters(const std::string& text, int characters, char* out, std::size_t capacity)
{
    std::size_t end = 0;
    int count = 0;
    while (end < text.size() && count < characters) {
        std::size_t next = end + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        if (next >= capacity) break;
        end = next;
        ++count;
    }
    std::memcpy(out, text.data(), end);
    out[end] = '\0';
}

void centreWindow(int width, int height, int extraHeight)
{
    Form1->setLeft((screenWidth() - width) / 2);
    Form1->setTop((screenHeight() - height - extraHeight) / 2);
}

void setLargeLayoutOffsets()
{
    layoutOffsetLow = 145;
    layoutOffsetY = 70;
    layoutOffsetX = 100;
}

// On a wide screen play opens the 1000 x 750 window: its ten seats in five
// columns of 185 pixels and its chip piles need that room, so the window is
// never dragged smaller while the table is shown.
constexpr int kLargeWidth = 1000;
constexpr int kLargeHeight = 750;
constexpr int kBaseHeight = 592;

void moveBy(platform::Control& c, int dx, int dy) { c.setBounds(c.left() + dx, c.top() + dy, c.width(), c.height()); }

// The tactic slider and the four big-blind buttons beside the table.
void showTableControls()
{
    Form1->TrackBar2.setLeft(layoutOffsetX + 450);
    Form1->TrackBar2.setTop(layoutOffsetY + 183);
    Form1->TrackBar2.show();
    platform::Button* buttons[] = {&Form1->Stak1, &Form1->Stak2, &Form1->Stak3, &Form1->Stak4};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setTop(layoutOffsetY + 320);
        buttons[i]->setLeft(layoutOffsetX + 450 + 35 * i);
        buttons[i]->show();
    }
}

int soundChoice() { return Form1->RadioButton2.checked() ? 0 : 1; }

// False, with the game untouched, when the file does not hold a game.
bool restoreSavedGame(const std::string& fileName)
{
    if (!game.restoreGame(fileName.c_str())) return false;
    gameSpeed = 24;
    gameStarted = 1;
    screenMode = 0;
    soundOn = soundChoice();
    if (wideScreen() && gameKind < 3) {
        Form1->setMinimumSize(kLargeWidth, kLargeHeight);
        Form1->setWidth(1000);
        Form1->setHeight(750);
        centreWindow(1000, 750, 30);
        setLargeLayoutOffsets();
        Form1->Panel1.setLeft(82);
        Form1->Panel1.setTop(72);
        Form1->Panel3.setLeft(324);
        Form1->Panel3.setTop(200);
    }
    tableScreenIdle = 0;
    tableUpdateState = 0;
    // The restored game keeps the seats, players and chips of its file; only
    // the selection of characters is made to agree with them.
    matchSelectionToSeats(game);
    game.repaint();
    showTableControls();
    game.drawBlindSelector(13);
    game.repaint();
    // The frame around the tactic slider and the blind buttons, where the
    // layout has put them.
    Form1->Bevel1.setLeft(Form1->TrackBar2.left() - 6);
    Form1->Bevel1.setTop(Form1->TrackBar2.top() - 23);
    Form1->Bevel1.show();
    return true;
}

void prepareFreshGame()
{
    showTableControls();
    game.drawText(450, 168, "Tactic", 7, -5, 2);
    game.drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    game.drawText(450, 342, "Big Blind", 7, -5, 2);
    soundOn = soundChoice();
    gameSpeed = 24;
    screenMode = 0;
    tableScreenIdle = 0;
    game.resetHand();
    game.trimLineUp();
    game.postBlinds();
    game.drawBlindSelector(13);
    // The first hand is dealt by the repaint that the change of view brings
    // (tableUpdateState is still 2).
}

}  // namespace

std::string contactAddress()
{
    const char* configured = std::getenv("QUORVEL_CONTACT");
    return configured && *configured ? configured : kDefaultContactAddress;
}

void Game::drawStartScreen()
{
    Form1->setMenu(&Form1->MainMenu2);
    tournamentMode = 0;
    Form1->TournamentStart1.setEnabled(false);
    Form1->ShowTournamentLobby1.setEnabled(false);

    Form1->Panel3.setLeft(255);
    Form1->Panel3.setTop(200);
    Form1->Panel1.setLeft(1);
    Form1->Panel1.setTop(1);
    Form1->Panel6.setLeft(308);
    Form1->Panel6.setTop(213);
    Form1->Panel7.setLeft(308);
    Form1->Panel7.setTop(213);

    Form1->setMinimumSize(800, kBaseHeight);
    if (Form1->width() > 840) {
        Form1->setWidth(800);
        Form1->setHeight(592);
        centreWindow(800, 600, 0);
    }

    eraseRect(0, 581, 0, 796);
    drawImage(picture::kStartBackground, 152, 54, 0);
    if (wideScreen()) drawSizeSelector();

    Form1->setColour(platform::colours::green);
    startScreenShown = 1;

    Form1->Edit1.show();
    Form1->RadioButton1.show();
    Form1->RadioButton2.show();
    Form1->Label58.show();
    Form1->TrackBar2.hide();
    Form1->Stak1.hide();
    Form1->Stak2.hide();
    Form1->Stak3.hide();
    Form1->Stak4.hide();

    eraseRect(357, 411, 455, 700);
}

void startScreenClick(int x, int y)
{
    if (within(x, 551, 669) && within(y, 61, 110)) {
        gameKind = 1;
        Form1->setCaption("Quorvel Texas Holdem Poker");
        Form1->TournamentStart1.setEnabled(true);
        game.leaveStartScreen();
        tableScreenIdle = 0;
        return;
    }
    if (wideScreen() && within(x, 111, 759) && within(y, 26, 54)) {
        game.drawImage(picture::kStartTableSizes, 102, 2, 0);
        for (const SizeChoice& c : kSizeChoices)
            if (x <= c.lastX) {
                playersAtTable = c.players;
                break;
            }
        drawSizeSelector();
        return;
    }
    if (within(x, 531, 649) && within(y, 438, 460)) platform::terminate();
}

void Game::leaveStartScreen()
{
    startScreenShown = 0;
    Form1->Edit1.hide();
    Form1->RadioButton1.hide();
    Form1->RadioButton2.hide();
    Form1->Label58.hide();
    Form1->setColour(platform::colours::activeBorder);
    Form1->setMenu(&Form1->MainMenu1);

    if (gameSpeed != 0) return;

    const int width = Form1->width();
    if (width < 1010 && screenWidth() > 1000) seatSpacing = 185;
    else if (width >= 1010 && (seatSpacing == 185 || seatSpacing == 275)) seatSpacing = width * 925 / 1000 / 5;

    if (wideScreen()) {
        Form1->setMinimumSize(kLargeWidth, kLargeHeight);
        Form1->setWidth(1000);
        Form1->setHeight(750);
        layoutFormWidth = 1000;
        layoutFormHeight = 750;
        setLargeLayoutOffsets();
        moveBy(Form1->Panel3, 80, 55);
        moveBy(Form1->Panel1, 80, 70);
        moveBy(Form1->Panel6, 80, 70);
        moveBy(Form1->Panel7, 80, 70);
        centreWindow(Form1->width(), Form1->height(), 30);
    }

    // A name that cannot make a plain file name has no autosave to offer;
    // an autosave that does not hold a game takes the fresh path too.
    const std::string fileName = autosaveFileName(playerName);
    if (!isGuestName(playerName) && isPlainFileName(fileName) && platform::fileExists(fileName)
        && platform::messageBox("Previously played game is saved. Would you like to restore this game?", "Offer",
                                platform::Buttons::OkCancel)
               == platform::Answer::Ok
        && restoreSavedGame(fileName))
        return;
    prepareFreshGame();
}

void TForm1::setUpStartScreenControls()
{
    Edit1.setBounds(573, 332, 100, 19);
    platform::Font nameFont = platform::Font::pixels("Times New Roman", 12);
    Edit1.setFont(nameFont);
    Edit1.OnChange = [this] { Edit1Change(); };

    platform::Font soundFont = platform::Font::pixels("Times New Roman", 16, true);
    soundFont.colour = platform::colours::yellow;
    RadioButton1.setBounds(572, 225, 43, 17);
    RadioButton2.setBounds(634, 225, 54, 17);
    for (platform::RadioButton* b : {&RadioButton1, &RadioButton2}) {
        b->setFont(soundFont);
        b->setColour(platform::colours::green);
    }
    RadioButton2.setChecked(true);
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };

    platform::Font linkFont = platform::Font::pixels("Arial", 16, true);
    linkFont.italic = true;
    linkFont.underline = true;
    linkFont.colour = platform::colours::yellow;
    Label58.setAutoSize(false);
    Label58.setTransparent(true);
    Label58.setFont(linkFont);
    Label58.setBounds(578, 278, 96, 16);
    Label58.OnClick = [this] { Label58Click(); };
    Label58.OnMouseMove = [this](unsigned, int, int) { Label58MouseMove(); };
    Label58.OnMouseLeave = [this] { Label58MouseLeave(); };
}

void TForm1::Edit1Change()
{
    const std::string& text = Edit1.text();
    copyLeadingCharacters(text, 7, playerName, sizeof playerName);
    copyLeadingCharacters(text, 17, playerNameLong, sizeof playerNameLong);
}

void TForm1::RadioButton1Click() { RadioButton2.setChecked(false); }

void TForm1::RadioButton2Click() { RadioButton1.setChecked(false); }

void TForm1::Label58Click()
{
    if (platform::shellOpen("mailto:" + contactAddress())) return;
    // No mail program took the link: the player still gets the address.
    platform::messageBox("No mail program could be opened. Please write to " + contactAddress() + ".", "Notice",
                         platform::Buttons::Ok);
}

void TForm1::Label58MouseMove()
{
    Label58.setFontColour(platform::colours::red);
    Label58.setHandCursor(true);
}

void TForm1::Label58MouseLeave() { Label58.setFontColour(platform::colours::yellow); }
