// The game's entry point: the engine's and the window unit's start values,
// the application, the main window and its event loop.
#include "engine/globals.h"
#include "platform/application.h"
#include "presentation/start_up.h"
#include "sdimain.h"

int main(int argc, char** argv)
{
    resetEngineGlobals();
    initStaticData();
    platform::startApplication(argc, argv);
    TForm1 form;
    form.show();
    platform::runEventLoop();
    return 0;
}
