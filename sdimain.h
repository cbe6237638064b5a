#pragma once

// The main window: one form whose canvas shows the table, the start screen,
// the help pages and the options screen, with the few controls laid over it.
// Members are grouped by the screen or subject they serve; each group's
// handlers are defined in the file named beside it.

#include "platform/controls.h"
#include "platform/form.h"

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

    // ---- Start-up and shut-down --------------------------------------------
    // ---- Start screen --------------------------------------------------------
    // ---- Click dispatcher ----------------------------------------------------
    // ---- Raise panel, bet slider and blind buttons ---------------------------
    // ---- Menus, help pages and About -----------------------------------------
    // ---- Options screen, game file, tournament lobby -------------------------
};

// The one main window; null while none exists (engine tests, tools).
extern TForm1* Form1;
