// The game's entry point: the window unit's start values, the application,
// the main window and its event loop.
#include "platform/application.h"
#include "presentation/start_up.h"
#include "sdimain.h"

int main(int argc, char** argv)
{
    initStaticData();
    platform::startApplication(argc, argv);
    TForm1 form;
    form.show();
    platform::runEventLoop();
    return 0;
}
