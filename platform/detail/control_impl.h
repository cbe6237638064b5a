#pragma once
// Internal to the layer: the state behind every control and the mouse
// routing shared by their Qt widgets.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/detail/qt_bridge.h"
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

struct Control::Impl {
    Control* self = nullptr;
    QPointer<QWidget> widget;
    Form* form = nullptr;
    bool onFormClient = false;     // hiding it uncovers the canvas
    Font font = Font::points("MS Sans Serif", 8);
    Colour colour = colours::buttonFace;
    bool colourSet = false;        // false: the parent's colour shows
    bool opaque = true;
    bool visible = true;
    bool enabled = true;
    bool pressed = false;          // a press inside, waiting for its release
    // Per kind.
    std::string text;
    bool autoSize = true, wordWrap = false;
    BevelCut outer = BevelCut::Raised, inner = BevelCut::None;
    bool singleBorder = false;
    int borderWidth = 0;
    bool defaultButton = false;
    ShapeKind shapeKind = ShapeKind::Rectangle;
    Colour brush = colours::white, pen = colours::black;
    bool brushClear = false;
    int penWidth = 1;
    BevelShape bevelShape = BevelShape::Box;
    int minimum = 0, maximum = 10, position = 0;
    bool checked = false;
    std::vector<std::string> items;
    std::function<void()>* onChange = nullptr;   // Edit / TrackBar

    void fireClick() { Control* c = self; runHandler([c] { if (c->OnClick) c->OnClick(); }); }
};

namespace detail {

// Clicks the shown and enabled default button of the window, if it has one.
bool clickDefaultButton(QWidget* window);

// Every control keeps its clicks (none reaches the form) and treats every
// mouse button as the left one.
template <class Base>
class Routed : public Base {
public:
    template <class... A>
    explicit Routed(Control::Impl* d, A&&... a) : Base(std::forward<A>(a)...), d_(d)
    {
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->setMouseTracking(true);
    }
    Control::Impl* d_;
    bool clickOnRelease = true;    // false: the Qt widget reports its own clicks

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QMouseEvent l(e->type(), e->position(), e->scenePosition(), e->globalPosition(), Qt::LeftButton,
                      Qt::LeftButton, e->modifiers(), e->pointingDevice());
        Base::mousePressEvent(&l);
        e->accept();
        d_->pressed = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QMouseEvent l(e->type(), e->position(), e->scenePosition(), e->globalPosition(), Qt::LeftButton,
                      Qt::NoButton, e->modifiers(), e->pointingDevice());
        Base::mouseReleaseEvent(&l);
        e->accept();
        const bool inside = this->rect().contains(e->position().toPoint());
        if (clickOnRelease && d_->pressed && inside) {
            d_->pressed = false;
            d_->fireClick();
        }
        d_->pressed = false;
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        e->accept();
        Control* c = d_->self;
        unsigned shift = 0;
        if (e->modifiers() & Qt::ShiftModifier) shift |= ShiftKey;
        if (e->modifiers() & Qt::ControlModifier) shift |= CtrlKey;
        const int x = int(e->position().x()), y = int(e->position().y());
        if (c->OnMouseMove)
            runHandler([c, shift, x, y] { if (c->OnMouseMove) c->OnMouseMove(shift, x, y); });
    }
    void leaveEvent(QEvent* e) override
    {
        Base::leaveEvent(e);
        Control* c = d_->self;
        if (c->OnMouseLeave)
            runHandler([c] { if (c->OnMouseLeave) c->OnMouseLeave(); });
    }
};

void drawBevelEdge(QWidget* w, QRect r, BevelCut cut);

} // namespace detail
} // namespace platform
