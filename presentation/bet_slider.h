#pragma once

// The bet slider (TrackBar1) as the raise panel reads it. Without a window
// the slider counts as hidden, at position, minimum and maximum 0.
int betSliderMinimum();
int betSliderMaximum();
void setBetSliderMinimum(int minimum);
// Moves the slider without its change handler taking it for the player's move.
void moveBetSliderQuietly(int position);
// The slider's position rounded as its own display shows it.
int roundedBetSliderAmount();

// The bet slider was moved: show the rounded amount and pass the move on to
// the human's action or the open raise panel.
void betSliderMoved();
// A big-blind button: the slider's minimum and the big blind from the next hand.
void chooseBigBlind(int value);
