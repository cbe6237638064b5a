// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
//
// The options screen and the tournament steps that the click dispatcher
// calls into, and the menu commands of screens still to come.
#include "presentation/later_screens.h"

void optionsScreenClick(int, int) { }
void applyTournamentBlindLevel() { }

// Menu commands whose screens come later: they do nothing until then.
#include "sdimain.h"
void TForm1::Restore1Click() { }
void TForm1::Save1Click() { }
void TForm1::Setup1Click() { }
void TForm1::T30_3Click() { }
void TForm1::S36_6Click() { }
void TForm1::N81_9Click() { }
void TForm1::P72_6Click() { }
void TForm1::L108_12Click() { }
void TForm1::S64_2Click() { }
void TForm1::D96_8Click() { }
void TForm1::P100_10Click() { }
void TForm1::T45_9Click() { }
void TForm1::S108_6Click() { }
void TForm1::RulesofthegamePoker1Click() { }
void TForm1::Pokerhandranking1Click() { }
void TForm1::TexasandOmahafeatures1Click() { }
void TForm1::StrategyforPoker1Click() { }
void TForm1::About1Click() { }
