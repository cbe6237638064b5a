// The main window: outer size as on Windows, the client area showing the
// kept canvas, the events run from the event loop at the handler boundary.
#include "platform/form.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/detail/control_impl.h"
#include "platform/detail/form_widgets.h"
#include "platform/library_error.h"
#include "platform/detail/menu_impl.h"
#include "platform/detail/qt_bridge.h"
#include "platform/detail/shown_pixels.h"
#include "platform/test_hooks.h"
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform {

struct Form::Impl {
    detail::FormWindow* window = nullptr;
    detail::ClientWidget* client = nullptr;
    QMenuBar* bar = nullptr;
    std::string caption;
    Colour colour = colours::buttonFace;
    int left = 0, top = 0, width = 800, height = 592;
    int minWidth = 0, minHeight = 0;   // outer; 0: none
    Menu* menu = nullptr;
    bool everShown = false;
    bool paintPending = false;
    bool paintPosted = false;
    bool applying = false;     // our own geometry change, not the user's
    bool closing = false;
    QObject* watcher = nullptr;
    detail::ShownPixels shown;   // what the client area was last painted with
    // Drawings of the running click handler still looked at for its answer.
    int drawingsToAnswer = 0;
};

namespace {

Form* theMainForm = nullptr;

// Controls that take their parent's colour show the form's colour.
void applyClientPalette(Form::Impl& f)
{
    QPalette pal = f.client->palette();
    pal.setColor(QPalette::Window, detail::toQColor(f.colour));
    f.client->setPalette(pal);
}

// A click is answered on screen by its handler's first drawing that changes
// a pixel, before the rest of its work and its first pause; only its first
// few drawings are looked at.
constexpr int kDrawingsToAnswerClick = 8;

// Copies to the screen the pixels drawn since the last push that differ
// from what it shows; whether there were any.
bool pushChanges(Form& form)
{
    Form::Impl& f = form.impl();
    const detail::TileMarks& drawn = detail::drawnTiles(form.canvas());
    if (!drawn.any())
        return false;
    const QRegion changed = f.shown.changes(detail::canvasImage(form.canvas()), drawn);
    detail::forgetDrawnTiles(form.canvas());
    if (changed.isEmpty())
        return false;
    f.client->repaint(changed);
    return true;
}

int menuBarHeight(const Form::Impl& f) { return f.menu ? f.bar->sizeHint().height() : 0; }

// The smallest window for the outer size asked, with the menu bar in place.
void applyMinimumSize(Form::Impl& f)
{
    if (f.minWidth <= 0 || f.minHeight <= 0)
        return;
    f.window->setMinimumSize(clientWidthFor(f.minWidth),
                             clientHeightFor(f.minHeight, f.menu != nullptr) + menuBarHeight(f));
}

// Shortcuts of the menu in place, for every key pressed in the form's window.
class ShortcutFilter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !theMainForm)
            return false;
        auto* w = qobject_cast<QWidget*>(target);
        Form::Impl& f = theMainForm->impl();
        if (!w || w->window() != f.window)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && detail::clickDefaultButton(f.window))
            return true;
        if (!f.menu)
            return false;
        const QKeyCombination pressed(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key()));
        MenuItem* item = f.menu->impl().findShortcut(pressed);
        if (!item)
            return false;
        item->click();
        return true;
    }
};

} // namespace

int clientWidthFor(int outerWidth) { return outerWidth - 2 * kFrameWidth; }
int clientHeightFor(int outerHeight, bool withMenu)
{
    return outerHeight - kTitleHeight - kFrameWidth - (withMenu ? kMenuHeight : 0);
}

namespace detail {

ClientWidget::ClientWidget(Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void ClientWidget::paintEvent(QPaintEvent* e)
{
    // Only copies the kept canvas; the game draws in its own handlers. Each
    // rectangle on its own: the bounding one often holds much that is clean.
    const QImage& image = canvasImage(form_.canvas());
    QPainter p(this);
    for (const QRect& r : e->region())
        p.drawImage(r.topLeft(), image, r);
    // Only a paint into the window's own buffer reaches the screen (a grab
    // paints into a picture).
    QBackingStore* store = backingStore();
    if (store && p.paintEngine() && p.paintEngine()->paintDevice() == store->paintDevice())
        form_.impl().shown.painted(image, e->region());
}

void ClientWidget::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    MouseButton b = e->button() == Qt::RightButton ? MouseButton::Right
                  : e->button() == Qt::MiddleButton ? MouseButton::Middle : MouseButton::Left;
    unsigned shift = 0;
    const auto mods = e->modifiers();
    if (mods & Qt::ShiftModifier) shift |= ShiftKey;
    if (mods & Qt::AltModifier) shift |= AltKey;
    if (mods & Qt::ControlModifier) shift |= CtrlKey;
    if (e->buttons() & Qt::LeftButton) shift |= LeftHeld;
    if (e->buttons() & Qt::RightButton) shift |= RightHeld;
    if (e->buttons() & Qt::MiddleButton) shift |= MiddleHeld;
    const int x = int(e->position().x()), y = int(e->position().y());
    Form& f = form_;
    f.impl().drawingsToAnswer = kDrawingsToAnswerClick;
    runHandler([&f, b, shift, x, y] { if (f.OnMouseDown) f.OnMouseDown(b, shift, x, y); });
    f.impl().drawingsToAnswer = 0;
}

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form::Impl& f = form_.impl();
    const int mb = menuBarHeight(f);
    if (f.bar)
        f.bar->setGeometry(0, 0, width(), mb);
    if (f.applying)
        return;
    // The user resized the window: the outer size follows the new client area.
    const int cw = width(), ch = height() - mb;
    const int outerW = cw + 2 * kFrameWidth;
    const int outerH = ch + kTitleHeight + kFrameWidth + (f.menu ? kMenuHeight : 0);
    if (outerW == f.width && outerH == f.height)
        return;
    f.width = outerW;
    f.height = outerH;
    f.client->setGeometry(0, mb, cw, ch);
    form_.canvas().resize(cw, ch);
    Form& form = form_;
    runHandler([&form] { if (form.OnResize) form.OnResize(); });
    form_.invalidate();
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    Form::Impl& f = form_.impl();
    if (!f.applying) {
        f.left = frameGeometry().x();
        f.top = frameGeometry().y();
    }
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    form_.close();
}

void FormWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

bool FormWindow::event(QEvent* e) { return QWidget::event(e); }

// Expose events go to the native window, not to the widget.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(Form& form, QObject* parent) : QObject(parent), form_(form) {}
    bool eventFilter(QObject* target, QEvent* e) override
    {
        auto* win = qobject_cast<QWindow*>(target);
        if (e->type() != QEvent::Expose || !win)
            return false;
        // Only a window coming back on screen needs OnPaint: the kept canvas
        // already covers exposes of a window that stayed mapped.
        const bool cameBack = win->isExposed() && !exposed_;
        exposed_ = win->isExposed();
        if (!cameBack)
            return false;
        Form::Impl& f = form_.impl();
        if (!f.everShown) {
            // First time on screen: OnResize, then OnActivate once, then the
            // first OnPaint, each from the event loop.
            f.everShown = true;
            Form* form = &form_;
            QTimer::singleShot(0, f.window, [form] {
                runHandler([form] { if (form->OnResize) form->OnResize(); });
                runHandler([form] { if (form->OnActivate) form->OnActivate(); });
                form->invalidate();
            });
        } else {
            form_.invalidate();
        }
        return false;
    }

private:
    Form& form_;
    bool exposed_ = false;
};

void noteDrawing()
{
    Form* form = theMainForm;
    if (!form || form->impl().drawingsToAnswer == 0)
        return;
    Form::Impl& f = form->impl();
    --f.drawingsToAnswer;
    if (f.window->isVisible() && pushChanges(*form)) {
        hooks().countPush();
        f.drawingsToAnswer = 0;
    }
}

void pushCanvas()
{
    if (theMainForm && theMainForm->visible())
        theMainForm->pushToScreen();
}

void schedulePendingPaint()
{
    Form* form = theMainForm;
    if (!form || !form->impl().paintPending || form->impl().paintPosted)
        return;
    form->impl().paintPosted = true;
    QTimer::singleShot(0, form->impl().window, [form] {
        Form::Impl& f = form->impl();
        f.paintPosted = false;
        if (insideHandler() || !f.paintPending || !f.everShown)
            return;   // runs when the running handler returns, or after the first show
        f.paintPending = false;
        runHandler([form] { if (form->OnPaint) form->OnPaint(); });
    });
}

} // namespace detail

Form::Form() : impl_(std::make_unique<Impl>())
{
    detail::startApplicationFor(0, nullptr, true);
    static ShortcutFilter* filter = [] {
        auto* f = new ShortcutFilter;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
    impl_->window = new detail::FormWindow(*this);
    impl_->bar = new QMenuBar(impl_->window);
    impl_->bar->setNativeMenuBar(false);
    impl_->bar->hide();
    impl_->client = new detail::ClientWidget(*this, impl_->window);
    if (!theMainForm)
        theMainForm = this;
    applyClientPalette(*impl_);
    canvas().setBackground(impl_->colour);
    impl_->left = (screenWidth() - impl_->width) / 2;
    impl_->top = (screenHeight() - impl_->height) / 2;
    impl_->applying = true;
    const int cw = clientWidthFor(impl_->width), ch = clientHeightFor(impl_->height, false);
    impl_->window->setGeometry(impl_->left, impl_->top, cw, ch);
    impl_->client->setGeometry(0, 0, cw, ch);
    canvas().resize(cw, ch);
    impl_->applying = false;
}

Form::~Form()
{
    if (theMainForm == this)
        theMainForm = nullptr;
    delete impl_->window;
}

Canvas& Form::canvas() { return mainCanvas(); }

const std::string& Form::caption() const { return impl_->caption; }
void Form::setCaption(const std::string& c)
{
    if (c == impl_->caption)
        return;
    impl_->caption = c;
    impl_->window->setWindowTitle(QString::fromStdString(c));
}

Colour Form::colour() const { return impl_->colour; }
void Form::setColour(Colour c)
{
    if (c == impl_->colour)
        return;
    impl_->colour = c;
    applyClientPalette(*impl_);
    canvas().setBackground(c);
    canvas().clear();
    invalidate();
}

void Form::setIcon(const std::string& bareName)
{
    std::optional<std::string> found = findFile(bareName);
    QImageReader reader(found ? QString::fromStdString(*found) : QString());
    QImage img = found ? reader.read() : QImage();
    if (img.isNull())
        throw LibraryError("Cannot open file \"" + bareName + "\". No such file or directory");
    impl_->window->setWindowIcon(QIcon(QPixmap::fromImage(img)));
}

int Form::left() const { return impl_->left; }
int Form::top() const { return impl_->top; }
int Form::width() const { return impl_->width; }
int Form::height() const { return impl_->height; }

void Form::setBounds(int left, int top, int width, int height)
{
    Impl& f = *impl_;
    const bool sized = width != f.width || height != f.height;
    if (!sized && left == f.left && top == f.top)
        return;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    const int mb = menuBarHeight(f);
    const int cw = std::max(1, clientWidth()), ch = std::max(1, clientHeight());
    f.applying = true;
    f.window->move(left, top);
    f.window->resize(cw, ch + mb);
    f.bar->setGeometry(0, 0, cw, mb);
    f.client->setGeometry(0, mb, cw, ch);
    f.applying = false;
    if (sized) {
        canvas().resize(cw, ch);
        // Before the first show the window has no size events yet; the
        // first show runs OnResize itself.
        if (f.everShown)
            runHandler([this] { if (OnResize) OnResize(); });
        invalidate();
    }
}

void Form::setMinimumSize(int width, int height)
{
    impl_->minWidth = width;
    impl_->minHeight = height;
    applyMinimumSize(*impl_);
}

void Form::setLeft(int v) { setBounds(v, impl_->top, impl_->width, impl_->height); }
void Form::setTop(int v) { setBounds(impl_->left, v, impl_->width, impl_->height); }
void Form::setWidth(int v) { setBounds(impl_->left, impl_->top, v, impl_->height); }
void Form::setHeight(int v) { setBounds(impl_->left, impl_->top, impl_->width, v); }

int Form::clientWidth() const { return clientWidthFor(impl_->width); }
int Form::clientHeight() const { return clientHeightFor(impl_->height, impl_->menu != nullptr); }

int Form::screenWidth()
{
    if (auto w = hooks().screenWidth())
        return *w;
    startApplication();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

int Form::screenHeight()
{
    if (auto h = hooks().screenHeight())
        return *h;
    startApplication();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

Menu* Form::menu() const { return impl_->menu; }

void Form::setMenu(Menu* m)
{
    Impl& f = *impl_;
    if (m == f.menu)
        return;
    const bool hadMenu = f.menu != nullptr;
    if (f.menu)
        f.menu->impl().attachedTo = nullptr;
    f.menu = m;
    f.bar->clear();
    if (m)
        m->impl().attach(f.bar);
    f.bar->setVisible(m != nullptr);
    if (hadMenu != (m != nullptr)) {
        // The client area gives room to the menu bar, as on Windows.
        const int w = f.width, h = f.height;
        f.width = -1;
        applyMinimumSize(f);
        setBounds(f.left, f.top, w, h);
    }
}

void Form::show()
{
    if (impl_->window->isVisible())
        return;
    Impl& f = *impl_;
    f.applying = true;
    f.window->move(f.left, f.top);
    f.window->winId();   // makes the native window, to watch its exposes
    if (QWindow* w = f.window->windowHandle(); w && !f.watcher)
        f.watcher = new detail::ExposeWatcher(*this, f.window), w->installEventFilter(f.watcher);
    f.window->show();
    f.applying = false;
}

bool Form::visible() const { return impl_->window->isVisible(); }

void Form::close()
{
    if (impl_->closing)
        return;
    impl_->closing = true;
    runHandler([this] { if (OnClose) OnClose(); });
    impl_->window->hide();
    terminate();
}

void Form::invalidate()
{
    impl_->paintPending = true;
    if (!insideHandler())
        detail::schedulePendingPaint();
}

void Form::pushToScreen()
{
    if (!impl_->window->isVisible())
        return;
    hooks().countPush();
    // Only the pixels drawn since the last push that differ from the screen;
    // Qt repaints exposed parts itself.
    pushChanges(*this);
}

QWidget* Form::clientWidget() { return impl_->client; }

Form* mainForm() { return theMainForm; }

} // namespace platform
