// The application object, created on demand, and the event-handler boundary.
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/library_error.h"
#include "platform/test_hooks.h"
#include "platform/detail/qt_bridge.h"
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

int handlerDepth = 0;
int fakeArgc = 1;
char fakeName[] = "quorvel-poker";
char* fakeArgv[] = {fakeName, nullptr};
QApplication* ownedApp = nullptr;

bool waitedInHandler = false;   // the outermost handler paused or waited for a sound
bool dropping = false;          // handling the events that came during a busy handler
bool busyWhileDropping = false; // a handler run meanwhile was busy too

// While the events that came during a busy handler are handled: a mouse
// press on the form's client area or on one of its controls is dropped,
// unless the form keeps it. Releases pass, so no control stays pressed.
class LateClickFilter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (!dropping || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick))
            return false;
        Form* form = mainForm();
        auto* w = qobject_cast<QWidget*>(target);
        if (!form || !w)
            return false;
        QWidget* client = form->clientWidget();
        if (w != client && !client->isAncestorOf(w))
            return false;   // the menu bar, a message box
        if (w == client && form->KeepsClickAfterWait) {
            const QPointF p = static_cast<QMouseEvent*>(e)->position();
            if (form->KeepsClickAfterWait(int(p.x()), int(p.y())))
                return false;
        }
        return true;
    }
};

void handleEventsDroppingClicks()
{
    static LateClickFilter* filter = [] {
        auto* f = new LateClickFilter;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
    dropping = true;
    do {
        busyWhileDropping = false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (busyWhileDropping);
    dropping = false;
}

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
    waitedInHandler = false;
    const auto started = std::chrono::steady_clock::now();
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
    const bool busy = waitedInHandler
        || std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kBusyHandlerMs);
    waitedInHandler = false;
    if (!busy)
        return;
    if (dropping)
        busyWhileDropping = true;   // the loop below goes round once more
    else
        handleEventsDroppingClicks();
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
void noteWaitInHandler()
{
    if (handlerDepth > 0)
        waitedInHandler = true;
}

bool headless()
{
    startApplication();
    const QString p = QGuiApplication::platformName();
    return p == "offscreen" || p == "minimal";
}
} // namespace detail

} // namespace platform
