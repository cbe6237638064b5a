// The application object, created on demand, and the event-handler boundary.
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/library_error.h"
#include "platform/test_hooks.h"
#include "platform/detail/qt_bridge.h"
#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

int handlerDepth = 0;
int fakeArgc = 1;
char fakeName[] = "quorvel-poker";
char* fakeArgv[] = {fakeName, nullptr};
QApplication* ownedApp = nullptr;

void reportError(const std::string& message)
{
    Form* f = mainForm();
    messageBox(message, f && !f->caption().empty() ? f->caption() : "Error", Buttons::Ok);
}

} // namespace

void startApplication(int argc, char** argv) { detail::startApplicationFor(argc, argv, argc > 0 && argv); }

namespace detail {
void startApplicationFor(int argc, char** argv, bool forWindow)
{
    if (QCoreApplication::instance())
        return;
    // Made on demand (tests that draw without a window) or with no display
    // to show on: draw offscreen. The game passes its arguments and gets
    // the desktop's platform.
    const bool onDemand = !forWindow;
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && (onDemand || noDisplay))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 0 && argv) {
        static int keptArgc = argc;
        ownedApp = new QApplication(keptArgc, argv);
    } else {
        ownedApp = new QApplication(fakeArgc, fakeArgv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (!headless())
        hooks().setLogging(false);   // the game on a real screen keeps no log
}
} // namespace detail

bool applicationExists() { return QCoreApplication::instance() != nullptr; }

int runEventLoop()
{
    startApplication();
    return QApplication::exec();
}

void terminate()
{
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
}

bool insideHandler() { return handlerDepth > 0; }

void runHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    if (handlerDepth > 0) {
        handler();
        return;
    }
    ++handlerDepth;
    try {
        handler();
    } catch (const LibraryError& e) {
        reportError(e.what());
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
    --handlerDepth;
    detail::pushCanvas();
    detail::schedulePendingPaint();
}

void processEvents()
{
    startApplication();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace detail {
bool headless()
{
    startApplication();
    const QString p = QGuiApplication::platformName();
    return p == "offscreen" || p == "minimal";
}
} // namespace detail

} // namespace platform
