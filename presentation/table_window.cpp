// The main window's table handlers: paint, resize, the pen, and the pace and
// sound commands.
#include "presentation/pause_and_sound.h"
#include "presentation/pen.h"
#include "presentation/repaint.h"
#include "sdimain.h"

void TForm1::FormPaint() { paintWindow(); }
void TForm1::FormResize() { resizeWindow(); }
void TForm1::line_(int x1, int y1, int x2, int y2) { penLine(x1, y1, x2, y2); }
void TForm1::setcolor(int index) { penColour(index); }

void TForm1::Speedup1Click() { speedUp(); }
void TForm1::Speeddown1Click() { speedDown(); }
void TForm1::Sound1Click() { switchSound(); }
