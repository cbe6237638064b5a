// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
//
// The options screen and the tournament steps that the click dispatcher
// calls into, and the menu commands of screens still to come.
#include "presentation/later_screens.h"

void optionsScreenClick(int, int) { }

// Menu commands whose screens come later: they do nothing until then.
#include "sdimain.h"
void TForm1::Setup1Click() { }
void TForm1::RulesofthegamePoker1Click() { }
void TForm1::Pokerhandranking1Click() { }
void TForm1::TexasandOmahafeatures1Click() { }
void TForm1::StrategyforPoker1Click() { }
void TForm1::About1Click() { }
