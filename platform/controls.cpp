// The control base: geometry, visibility, font and colour, and the
// repaint of the form when a control on its client area appears or goes.
#include "platform/detail/control_impl.h"
#include "platform/form.h"
#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace platform {

// Ties a control to its Qt widget and keeps the wanted state beside it in Impl. A form or panel is
// first reduced to the widget that will hold the control and the form behind it. Setters compare
// with the stored state, store the new value and then pass it to the widget; font and colour
// changes go through the virtual applyLook, which rebuilds the palette. Position and size are not
// stored but read back from the widget.
Parent::Parent(Form& f) : widget(f.clientWidget()), form(&f) {}
Parent::Parent(Panel& p) : widget(p.clientWidget()), form(p.impl().form) {}

// The background is only stored here: colourSet stays false, so the parent's colour shows until
// setColour is called. Qt hides a widget when its parent is set, hence the show() at the end.
Control::Control(Parent parent, QWidget* w, Colour background, bool opaque) : impl_(std::make_unique<Impl>())
{
    impl_->self = this;
    impl_->widget = w;
    impl_->form = parent.form;
    // False for a control inside a panel, since hiding that one uncovers the panel and the canvas
    // needs no repaint.
    impl_->onFormClient = parent.form && parent.widget == parent.form->clientWidget();
    impl_->colour = background;
    impl_->opaque = opaque;
    w->setParent(parent.widget);
    w->setAutoFillBackground(opaque);
    w->setFont(detail::toQFont(impl_->font));
    w->show();
}

namespace {
constexpr const char* kWindowedProperty = "platformWindowed";
}

// The mark sits on the Qt widget because stackBeneathWindowed walks Qt siblings, from which it has
// no way back to their Control.
void Control::markWindowed() { impl_->widget->setProperty(kWindowedProperty, true); }

void Control::stackBeneathWindowed()
{
    QWidget* w = impl_->widget;
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    // children() runs from the bottom of the stack to the top.
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        // The first marked sibling is the lowest one, so going under it puts w beneath all the
        // others too, yet still above the unmarked ones below it.
        if (sibling && sibling != w && sibling->property(kWindowedProperty).toBool()) {
            w->stackUnder(sibling);
            return;
        }
    }
}

Control::~Control()
{
    // The pointer is null when Qt has already deleted the widget along with its parent, which
    // prevents a second delete. The widget goes while impl_ is still alive.
    if (impl_->widget)
        delete impl_->widget.data();
}

void Control::applyLook()
{
    QWidget* w = impl_->widget;
    w->setFont(detail::toQFont(impl_->font));
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, detail::toQColor(impl_->font.colour));
    pal.setColor(QPalette::Text, detail::toQColor(impl_->font.colour));
    pal.setColor(QPalette::ButtonText, detail::toQColor(impl_->font.colour));
    // Writing these roles without a chosen colour would stop the parent's background from being
    // inherited.
    if (impl_->colourSet) {
        pal.setColor(QPalette::Window, detail::toQColor(impl_->colour));
        pal.setColor(QPalette::Base, detail::toQColor(impl_->colour));
        pal.setColor(QPalette::Button, detail::toQColor(impl_->colour));
    }
    w->setPalette(pal);
    w->setAutoFillBackground(impl_->opaque);
    w->update();
}

int Control::left() const { return impl_->widget->x(); }
int Control::top() const { return impl_->widget->y(); }
int Control::width() const { return impl_->widget->width(); }
int Control::height() const { return impl_->widget->height(); }

void Control::setBounds(int left, int top, int width, int height)
{
    QWidget* w = impl_->widget;
    if (w->geometry() == QRect(left, top, width, height))
        return;
    // Negative sizes become 0: a width of -5 gives an empty control at the same place.
    w->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}
void Control::setLeft(int v) { setBounds(v, top(), width(), height()); }
void Control::setTop(int v) { setBounds(left(), v, width(), height()); }
void Control::setWidth(int v) { setBounds(left(), top(), v, height()); }
void Control::setHeight(int v) { setBounds(left(), top(), width(), v); }

bool Control::visible() const { return impl_->visible; }
void Control::setVisible(bool v)
{
    if (v == impl_->visible)
        return;
    impl_->visible = v;
    QWidget* w = impl_->widget;
    w->setVisible(v);
    // Qt leaves the keyboard focus in a hidden box when no other control can
    // take it; the form takes it then, so no typing goes into a hidden box.
    QWidget* focus = QApplication::focusWidget();
    // The ancestor test covers hiding a panel while a box inside it has the focus.
    if (!v && focus && (focus == w || w->isAncestorOf(focus)) && impl_->form)
        impl_->form->clientWidget()->setFocus();
    if (impl_->onFormClient && impl_->form)
        impl_->form->invalidate();
}

bool Control::enabled() const { return impl_->enabled; }
void Control::setEnabled(bool e)
{
    if (e == impl_->enabled)
        return;
    impl_->enabled = e;
    impl_->widget->setEnabled(e);
}

const Font& Control::font() const { return impl_->font; }
void Control::setFont(const Font& f)
{
    if (f == impl_->font)
        return;
    impl_->font = f;
    applyLook();
}
void Control::setFontColour(Colour c)
{
    if (c == impl_->font.colour)
        return;
    impl_->font.colour = c;
    applyLook();
}

Colour Control::colour() const { return impl_->colour; }
void Control::setColour(Colour c)
{
    // Without the colourSet test, choosing the colour already stored at construction would do
    // nothing and the parent's would go on showing.
    if (impl_->colourSet && c == impl_->colour)
        return;
    impl_->colour = c;
    impl_->colourSet = true;
    applyLook();
}

void Control::setHandCursor(bool hand)
{
    if (hand)
        impl_->widget->setCursor(Qt::PointingHandCursor);
    else
        impl_->widget->unsetCursor();
}

// Runs OnClick even while the control is hidden or disabled, as neither state is looked at.
void Control::click() { impl_->fireClick(); }
QWidget* Control::widget() const { return impl_->widget; }

namespace detail {
// Qt requires this to be called from the paint event of w, with no other painter active on it. The
// lines lie inside r: a rectangle 10 wide at 0 gets its sides at columns 0 and 9. The second pen
// also takes the top right and bottom left corners.
void drawBevelEdge(QWidget* w, QRect r, BevelCut cut)
{
    if (cut == BevelCut::None)
        return;
    QPainter p(w);
    const QColor light(255, 255, 255), dark(128, 128, 128);
    const QColor& tl = cut == BevelCut::Raised ? light : dark;
    const QColor& br = cut == BevelCut::Raised ? dark : light;
    p.setPen(tl);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(br);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}
} // namespace detail

} // namespace platform
