// Simulated input for tests, sent to the window as the system's would be.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/test_hooks.h"
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::simulate {
namespace {

// Whatever is neither right nor middle counts as left.
Qt::MouseButton toQt(MouseButton b)
{
    return b == MouseButton::Right ? Qt::RightButton : b == MouseButton::Middle ? Qt::MiddleButton : Qt::LeftButton;
}

QWindow* windowOf(Form& form)
{
    // A widget has no QWindow until its native window exists, so a hidden form is shown first.
    // Sending input to it therefore leaves it visible.
    if (!form.visible())
        form.show();
    QWidget* top = form.clientWidget()->window();
    return top->windowHandle();
}

// The events go to the QWindow and not to a widget, so Qt itself finds the control under the
// point.
void sendClick(Form& form, int x, int y, MouseButton button, bool queued)
{
    QWindow* win = windowOf(form);
    QWidget* top = form.clientWidget()->window();
    // Window coordinates, not client ones: with the client area 20 pixels below the window's top,
    // a click at (5, 5) is sent at (5, 25).
    const QPointF local = form.clientWidget()->mapTo(top, QPoint(x, y));
    const QPointF global = top->mapToGlobal(local.toPoint());
    const Qt::MouseButton b = toQt(button);
    auto* press = new QMouseEvent(QEvent::MouseButtonPress, local, local, global, b, b, Qt::NoModifier);
    // The buttons state is the one after the event: the press holds b, the release holds none.
    auto* release = new QMouseEvent(QEvent::MouseButtonRelease, local, local, global, b, Qt::NoButton, Qt::NoModifier);
    if (queued) {
        // postEvent takes ownership and deletes the event once delivered, hence the heap.
        // sendEvent does not, so the other branch deletes both itself.
        QCoreApplication::postEvent(win, press);
        QCoreApplication::postEvent(win, release);
    } else {
        QCoreApplication::sendEvent(win, press);
        QCoreApplication::sendEvent(win, release);
        delete press;
        delete release;
    }
}

} // namespace

void clickAt(Form& form, int x, int y, MouseButton button) { sendClick(form, x, y, button, false); }
void postClickAt(Form& form, int x, int y, MouseButton button) { sendClick(form, x, y, button, true); }

static void sendKey(Form& form, const std::string& key, bool queued)
{
    QWindow* win = windowOf(form);
    QKeySequence seq(QString::fromStdString(key));
    // A text that gives no key sends nothing, though the form has been shown by then.
    if (seq.isEmpty())
        return;
    // Only the first chord is sent: "Ctrl+K, Ctrl+C" presses just Ctrl+K.
    const QKeyCombination k = seq[0];
    // These events carry no text, so they type no character into an edit box; typeText does that.
    auto* press = new QKeyEvent(QEvent::KeyPress, k.key(), k.keyboardModifiers());
    auto* release = new QKeyEvent(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
    if (queued) {
        QCoreApplication::postEvent(win, press);
        QCoreApplication::postEvent(win, release);
    } else {
        QCoreApplication::sendEvent(win, press);
        QCoreApplication::sendEvent(win, release);
        delete press;
        delete release;
    }
}

void pressKey(Form& form, const std::string& key) { sendKey(form, key, false); }
void postKey(Form& form, const std::string& key) { sendKey(form, key, true); }
void typeText(Form& form, const std::string& text)
{
    QWindow* win = windowOf(form);
    for (const QChar c : QString::fromStdString(text)) {
        // The key code is 0 and the character travels as the event's text. sendEvent returns after
        // delivery, so the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(win, &press);
        QCoreApplication::sendEvent(win, &release);
    }
}

bool grabForm(Form& form, const std::string& pngPath)
{
    return form.clientWidget()->grab().save(QString::fromStdString(pngPath), "PNG");
}

void resizeByUser(Form& form, int clientWidth, int clientHeight)
{
    QWidget* top = form.clientWidget()->window();
    // The client area's offset in its parent is the height taken above it, added so that the
    // client gets the full size: 600 asked for under a bar of 22 makes the window 622 high.
    const int menuBar = form.clientWidget()->y();
    top->resize(clientWidth, clientHeight + menuBar);
    // Delivers what the resize has queued before returning, so the caller sees its effects.
    QCoreApplication::sendPostedEvents();
}

Colour screenPixel(Form& form, int x, int y)
{
    // Each call paints the whole client area anew, unlike pixelsOnScreen.
    const QImage shot = form.clientWidget()->grab().toImage();
    if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height())
        return {};
    // The mask drops the alpha byte: 0xFFC0C0C0 becomes 0xC0C0C0.
    return Colour::rgb(shot.pixel(x, y) & 0xFFFFFF);
}

std::vector<std::uint32_t> pixelsOnScreen(Form& form)
{
    QWidget* client = form.clientWidget();
    QWidget* top = client->window();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the image is null, its width and height are 0, and the result is empty.
    const QImage shot = screen ? screen->grabWindow(top->winId(), client->x(), client->y(), client->width(),
                                                     client->height()).toImage().convertToFormat(QImage::Format_RGB32)
                               : QImage();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(shot.width()) * std::size_t(shot.height()));
    for (int y = 0; y < shot.height(); ++y) {
        // Format_RGB32 stores each pixel as one 32-bit QRgb, which this cast relies on.
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

std::vector<Rect> shownControlBoxes(Form& form)
{
    std::vector<Rect> boxes;
    // A direct child's position is already in client pixels; a deeper one's would be relative to
    // its panel.
    for (QWidget* w : form.clientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            boxes.push_back({w->x(), w->y(), w->x() + w->width(), w->y() + w->height()});
    return boxes;
}

} // namespace platform::simulate
