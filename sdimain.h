#pragma once

// The main window: one form whose canvas shows the table, the start screen,
// the help pages and the options screen, with the few controls laid over it.
// Members are grouped by the screen or subject they serve; each group's
// handlers are defined in the file named beside it.

#include <array>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"

struct LobbyComponents;

class TForm1 : public platform::Form {
public:
    TForm1();
    ~TForm1() override;

    // ---- Table: painting, layout and pen (presentation/table_window.cpp) ----
    void FormPaint();
    void FormResize();
    void line_(int x1, int y1, int x2, int y2);
    void setcolor(int index);

    // ---- Table controls ---------------------------------------------------
    // The bet slider of the raise panel: created hidden, 200 pixels wide,
    // laid over the bet panel when it is drawn.
    platform::TrackBar TrackBar1{*this};
    // The opponents' tactic slider, positions 0..10.
    platform::TrackBar TrackBar2{*this};
    void TrackBarChange();
    // The big-blind buttons beside the tactic slider.
    platform::Button Stak1{*this, "20"};
    platform::Button Stak2{*this, "40"};
    platform::Button Stak3{*this, "100"};
    platform::Button Stak4{*this, "200"};

    // ---- Pace and sound (presentation/pause_and_sound.cpp) -----------------
    void Speedup1Click();
    void Speeddown1Click();
    void Sound1Click();

    // ---- Panels over the table, moved with the layout ----------------------
    platform::Panel Panel1{*this};  // help
    platform::Panel Panel3{*this};  // About
    platform::Panel Panel6{*this};  // restore a game
    platform::Panel Panel7{*this};  // save a game

    // ---- Start-up and shut-down (presentation/start_up.cpp) ----------------
    void FormActivate();
    void FormClose();
    void QuitQuorvelZintara1Click();

    // ---- Start screen (presentation/start_screen.cpp) ----------------------
    platform::Edit Edit1{*this, "Guest"};
    platform::RadioButton RadioButton1{*this, "On"};
    platform::RadioButton RadioButton2{*this, "Off"};
    platform::Label Label58{*this, "Send e-mail"};  // the mail link
    void Edit1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Label58Click();
    void Label58MouseMove();
    void Label58MouseLeave();

    // ---- Click dispatcher (presentation/click_dispatcher.cpp) --------------
    void FormMouseDown(platform::MouseButton button, unsigned shift, int x, int y);

    // ---- Raise panel, bet slider and blind buttons (presentation/bet_slider.cpp)
    platform::Bevel Bevel1{*this};  // frames the tactic slider and blind buttons
    void TrackBar1Change();
    void Stak1Click();
    void Stak2Click();
    void Stak3Click();
    void Stak4Click();

    // ---- Menus (presentation/menus.cpp) -------------------------------------
    // The table's menu.
    platform::Menu MainMenu1{*this};
    platform::MenuItem Game1{MainMenu1, "Game"};
    platform::MenuItem Newgame1{Game1, "New game", "F4"};
    platform::MenuItem Restore1{Game1, "Restore", "F3"};
    platform::MenuItem Save1{Game1, "Save", "F2"};
    platform::MenuItem QuitQuorvelZintara1{Game1, "Quit Quorvel Texas Holdem Poker", "F10"};
    platform::MenuItem Options1{MainMenu1, "Options"};
    platform::MenuItem Speedup1{Options1, "Speed up", "F5"};
    platform::MenuItem Speeddown1{Options1, "Speed down", "F6"};
    platform::MenuItem Setup1{Options1, "Setup", "F7"};
    platform::MenuItem Sound1{Options1, "Sound", "F8"};
    platform::MenuItem Trnm1{MainMenu1, "Tournaments"};
    platform::MenuItem TournamentStart1{Trnm1, "Tournament Start", "Ctrl+T"};
    platform::MenuItem T30_3{TournamentStart1, "Turbo No Limit 30 Players / 3 Tables"};
    platform::MenuItem S36_6{TournamentStart1, "Shootout No Limit 36 Players / 6 Tables"};
    platform::MenuItem N81_9{TournamentStart1, "No Limit 81 Players / 9 Tables"};
    platform::MenuItem P72_6{TournamentStart1, "Pot Limit 72 Players / 12 Tables"};
    platform::MenuItem L108_12{TournamentStart1, "Limit 108 Players / 12 Tables"};
    platform::MenuItem S64_2{TournamentStart1, "Shootout No Limit 64 Players / 32 Tables"};
    platform::MenuItem D96_8{TournamentStart1, "Double Stake No Limit 96 Players / 12 Tables"};
    platform::MenuItem P100_10{TournamentStart1, "No Limit 100 Players / 10 Tables"};
    platform::MenuItem T45_9{TournamentStart1, "Turbo Limit 45 Players / 5 Tables"};
    platform::MenuItem S108_6{TournamentStart1, "Turbo Pot Limit 96 Players / 16 Tables"};
    platform::MenuItem ShowTournamentLobby1{Trnm1, "Show Tournament Lobby", "Ins"};
    platform::MenuItem Help1{MainMenu1, "Help"};
    platform::MenuItem RulesofthegamePoker1{Help1, "Rules of the game Poker", "F1"};
    platform::MenuItem Pokerhandranking1{Help1, "Poker hand ranking"};
    platform::MenuItem TexasandOmahafeatures1{Help1, "Texas and Omaha features"};
    platform::MenuItem StrategyforPoker1{Help1, "Strategy for Poker"};
    platform::MenuItem About1{Help1, "About"};
    // The start screen's menu; each item runs the table item of its caption.
    platform::Menu MainMenu2{*this};
    platform::MenuItem MenuItem1{MainMenu2, "Game"};
    platform::MenuItem MenuItem5{MenuItem1, "Quit Quorvel Texas Holdem Poker", "F10"};
    platform::MenuItem MenuItem6{MainMenu2, "Options"};
    platform::MenuItem MenuItem9{MenuItem6, "Setup", "F7"};
    platform::MenuItem MenuItem10{MenuItem6, "Sound", "F8"};
    platform::MenuItem MenuItem12{MainMenu2, "Help"};
    platform::MenuItem MenuItem13{MenuItem12, "Rules of the game Poker", "F1"};
    platform::MenuItem MenuItem14{MenuItem12, "Poker hand ranking"};
    platform::MenuItem MenuItem15{MenuItem12, "Texas and Omaha features"};
    platform::MenuItem MenuItem16{MenuItem12, "Strategy for Poker"};
    platform::MenuItem MenuItem17{MenuItem12, "About"};
    void Newgame1Click();
    // Their commands come with the screens they open.
    void Restore1Click();
    void Save1Click();
    void Setup1Click();
    void ShowTournamentLobby1Click();
    void T30_3Click();
    void S36_6Click();
    void N81_9Click();
    void P72_6Click();
    void L108_12Click();
    void S64_2Click();
    void D96_8Click();
    void P100_10Click();
    void T45_9Click();
    void S108_6Click();
    void RulesofthegamePoker1Click();
    void Pokerhandranking1Click();
    void TexasandOmahafeatures1Click();
    void StrategyforPoker1Click();
    void About1Click();

    // ---- Help pages (presentation/help_pages.cpp) ----------------------------
    // The help panel's title, its 23 lines in page order (Label1, then Label6
    // .. Label27), the see-also links and the picture that closes it.
    platform::Label Label5{Panel1};
    platform::Label Label1{Panel1};
    platform::Label Label6{Panel1};
    platform::Label Label7{Panel1};
    platform::Label Label8{Panel1};
    platform::Label Label9{Panel1};
    platform::Label Label10{Panel1};
    platform::Label Label11{Panel1};
    platform::Label Label12{Panel1};
    platform::Label Label13{Panel1};
    platform::Label Label14{Panel1};
    platform::Label Label15{Panel1};
    platform::Label Label16{Panel1};
    platform::Label Label17{Panel1};
    platform::Label Label18{Panel1};
    platform::Label Label19{Panel1};
    platform::Label Label20{Panel1};
    platform::Label Label21{Panel1};
    platform::Label Label22{Panel1};
    platform::Label Label23{Panel1};
    platform::Label Label24{Panel1};
    platform::Label Label25{Panel1};
    platform::Label Label26{Panel1};
    platform::Label Label27{Panel1};
    platform::Label Label28{Panel1, "See also:"};
    platform::Label Label2{Panel1};
    platform::Label Label3{Panel1};
    platform::Label Label4{Panel1};
    platform::Image Image1{Panel1};
    void lst_hlp(int page);
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Image1Click();
    // Handlers that no menu item or control uses.
    void MenuItem141Click();
    void MenuItem143Click();
    void FileNew1Execute();

    // ---- About (presentation/about_panel.cpp) --------------------------------
    platform::Label Label39{Panel3};
    platform::Panel Panel4{platform::Parent(Panel3)};
    platform::Image ProgramIcon{Panel4};
    platform::Label ProductName{Panel4, "Quorvel Texas Holdem Poker"};
    platform::Label Version{Panel4, "Version 7.1"};
    platform::Label Notice{Panel4, "Texas Hold'em poker for one player."};
    platform::Label Comments{Panel4,
                             "Up to nine computer opponents of twelve characters, in Limit, Pot Limit "
                             "and No Limit, at a single table or in multi-table tournaments."};
    platform::Button OKButton{Panel3, "OK"};
    void OKButtonClick();

    // ---- Game file: the restore and save panels (presentation/game_file_panels.cpp)
    platform::Label Label43{Panel6, "Please enter file name"};
    platform::Label Label44{Panel6, "( 3 - 8 symbols )"};
    platform::Edit Edit4{Panel6, "Myhand1"};
    platform::Button Button5{Panel6, "Restore"};
    platform::Button Button7{Panel6, "Cancel"};
    platform::Label Label42{Panel7, "Please enter file name"};
    platform::Label Label45{Panel7, "( 3 - 8 symbols )"};
    platform::Edit Edit3{Panel7, "Myhand1"};
    platform::Button Button6{Panel7, "Save"};
    platform::Button Button8{Panel7, "Cancel"};
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

    // ---- Tournament lobby (presentation/lobby_panel.cpp) ----------------------
    // The panel over the whole table; its 18 table blocks and 108 entrant
    // labels are reached through the lookup tables of presentation/lobby_panel.h.
    platform::Panel TournamentsPanel{*this};
    platform::Label Label41{TournamentsPanel};    // the tournament's title
    platform::Panel Panel8{platform::Parent(TournamentsPanel)};     // the statistics
    platform::Label entr_{Panel8};
    platform::Label rema_{Panel8};
    platform::Label leve_{Panel8};
    platform::Label larg_{Panel8};
    platform::Label aver_{Panel8};
    platform::Label smal_{Panel8};
    platform::Label vseg_{Panel8};                // all chips in play, not shown
    platform::Panel Panel9{platform::Parent(TournamentsPanel)};     // the ranking
    platform::ListBox ListBox2{Panel9};
    platform::Panel Panel10{platform::Parent(TournamentsPanel)};    // the table list
    platform::ListBox ListBox1{Panel10};
    platform::Button Button4{TournamentsPanel, "Return"};
    void Button4Click();
    std::unique_ptr<LobbyComponents> lobbyComponents;

private:
    void setUpLobby();

    // Looks, events and menus of the start screen, bet controls and menus.
    void setUpPlayableControls();
    void setUpStartScreenControls();
    void setUpBetControls();
    void connectMenus();
    void setUpHelpPanel();
    void setUpAboutPanel();
    // The 23 line labels of the help panel, in page order.
    std::array<platform::Label*, 23> helpLines();
    // A see-also link (0..2) of the page shown.
    void followLink(int link);
    // Keeps the help panel wholly inside the window.
    void fitHelpPanel();
    // The panels' pictures are read from the run folder when first shown.
    bool helpPictureLoaded_ = false;
    bool aboutPictureLoaded_ = false;
    void setUpGameFilePanels();
    // Closing the window and the quit command end the same way, once.
    void shutDown();
    bool shutDownDone_ = false;
};

// The one main window; null while none exists (engine tests, tools).
extern TForm1* Form1;
