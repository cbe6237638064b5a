// Label, panel, shape, image and bevel.
#include "platform/bitmap.h"
#include "platform/detail/bitmap_data.h"
#include "platform/detail/control_impl.h"
#include "platform/files.h"
#include "platform/library_error.h"
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <strings.h>

namespace platform {
namespace {

using RoutedLabel = detail::Routed<QLabel>;

// Holds no drawing state of its own: each paint reads the control's Impl through d_, which the
// Panel constructor sets once the widget exists. A setter therefore only has to store its value
// and ask for an update.
class PanelWidget : public detail::Routed<QFrame> {
public:
    using Routed::Routed;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so a 100 by 40 panel needs a 99 by 39 rectangle to keep its right and bottom
        // lines inside.
        QRect r = rect().adjusted(0, 0, -1, -1);
        if (d_->singleBorder) {
            // This painter ends with the block, before drawBevelEdge is handed the widget: Qt
            // allows only one active painter on a widget at a time.
            QPainter p(this);
            p.setPen(Qt::black);
            p.drawRect(r);
            r.adjust(1, 1, -1, -1);
        }
        detail::drawBevelEdge(this, r, d_->outer);
        // The inner edge starts this far inside r on each side. With borderWidth 3 that is 4
        // pixels, or 5 from the widget's edge when singleBorder has already moved r in by one.
        const int in = 1 + d_->borderWidth;
        detail::drawBevelEdge(this, r.adjusted(in, in, -in, -in), d_->inner);
        // Drawn last and centred in the whole widget, so a long caption runs over the bevels
        // instead of being hidden by them.
        if (!d_->text.empty()) {
            QPainter p(this);
            p.setFont(font());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(d_->text));
        }
    }
};

class ShapeWidget : public detail::Routed<QWidget> {
public:
    using Routed::Routed;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A width of zero or less is drawn as one pixel, and the inset below is worked out from
        // the same number.
        const int pw = std::max(d_->penWidth, 1);
        p.setPen(QPen(detail::toQColor(d_->pen), pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (d_->brushClear)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(detail::toQColor(d_->brush));
        // Qt centres the stroke on the outline, so the outline moves in by half the pen. In a 100
        // by 50 widget a pen of 4 gives a 96 by 46 outline at (2, 2), and the stroke just reaches
        // the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
        switch (d_->shapeKind) {
        case ShapeKind::Rectangle: p.drawRect(r); break;
        case ShapeKind::RoundRect: p.drawRoundedRect(r, 8, 8); break;
        case ShapeKind::Ellipse: p.setRenderHint(QPainter::Antialiasing); p.drawEllipse(r); break;
        }
    }
};

class BevelWidget : public detail::Routed<QWidget> {
public:
    using Routed::Routed;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRect r = rect().adjusted(0, 0, -1, -1);
        const BevelCut cut = d_->outer;
        // Frame draws a second edge one pixel further in with the opposite cut, which makes the
        // pair look like a groove or a ridge rather than a step.
        const BevelCut other = cut == BevelCut::Raised ? BevelCut::Lowered : BevelCut::Raised;
        QPainter p(this);
        const QColor light(255, 255, 255), dark(128, 128, 128);
        // The line shapes are two adjacent one-pixel lines, first being the upper or left one.
        // Raised puts white before grey, Lowered grey before white.
        const QColor& first = cut == BevelCut::Raised ? light : dark;
        const QColor& second = cut == BevelCut::Raised ? dark : light;
        switch (d_->bevelShape) {
        case BevelShape::Box:
            // Box and Frame close p before drawBevelEdge gets the widget, since two painters may
            // not be active on it together; the line shapes go on using p.
            p.end();
            detail::drawBevelEdge(this, r, cut);
            break;
        case BevelShape::Frame:
            p.end();
            detail::drawBevelEdge(this, r, cut);
            detail::drawBevelEdge(this, r.adjusted(1, 1, -1, -1), other);
            break;
        case BevelShape::TopLine:
            p.setPen(first); p.drawLine(0, 0, r.right(), 0);
            p.setPen(second); p.drawLine(0, 1, r.right(), 1);
            break;
        case BevelShape::BottomLine:
            p.setPen(first); p.drawLine(0, r.bottom() - 1, r.right(), r.bottom() - 1);
            p.setPen(second); p.drawLine(0, r.bottom(), r.right(), r.bottom());
            break;
        case BevelShape::LeftLine:
            p.setPen(first); p.drawLine(0, 0, 0, r.bottom());
            p.setPen(second); p.drawLine(1, 0, 1, r.bottom());
            break;
        case BevelShape::RightLine:
            p.setPen(first); p.drawLine(r.right() - 1, 0, r.right() - 1, r.bottom());
            p.setPen(second); p.drawLine(r.right(), 0, r.right(), r.bottom());
            break;
        }
    }
};

} // namespace

// ---- Label ----------------------------------------------------------------

Label::Label(Parent parent, std::string caption) : Control(parent, new RoutedLabel(nullptr), colours::buttonFace, true)
{
    stackBeneathWindowed();
    static_cast<RoutedLabel*>(widget())->d_ = impl_.get();
    auto* l = static_cast<QLabel*>(widget());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    l->setIndent(0);
    // The caption must be in Impl before applyLook, which copies it to the QLabel and may size the
    // label from it.
    impl_->text = std::move(caption);
    applyLook();
}

// Brings the QLabel in line with Impl; the setters below store their value and then come here.
// Wrapping and text are set before the size is asked for, because sizeHint depends on both.
void Label::applyLook()
{
    Control::applyLook();
    auto* l = static_cast<QLabel*>(widget());
    l->setWordWrap(impl_->wordWrap);
    l->setText(QString::fromStdString(impl_->text));
    // With word wrap on, QLabel's hint picks a width of its own, so the width may change as well
    // as the height. With autoSize off the present size stays.
    if (impl_->autoSize)
        l->resize(l->sizeHint());
}

const std::string& Label::caption() const { return impl_->text; }
void Label::setCaption(const std::string& c)
{
    if (c == impl_->text)
        return;
    impl_->text = c;
    applyLook();
}
bool Label::autoSize() const { return impl_->autoSize; }
void Label::setAutoSize(bool a)
{
    // Switching it on fits the label at once; switching it off leaves the last fitted size.
    if (a == impl_->autoSize)
        return;
    impl_->autoSize = a;
    applyLook();
}
bool Label::transparent() const { return !impl_->opaque; }
void Label::setTransparent(bool t)
{
    // Impl keeps the opposite flag, opaque, hence the negation in both the test and the store.
    if (t == !impl_->opaque)
        return;
    impl_->opaque = !t;
    applyLook();
}
void Label::setWordWrap(bool w)
{
    if (w == impl_->wordWrap)
        return;
    impl_->wordWrap = w;
    applyLook();
}

// ---- Panel ----------------------------------------------------------------

Panel::Panel(Parent parent, std::string caption) : Control(parent, new PanelWidget(nullptr), colours::buttonFace, true)
{
    // Panel alone among these controls marks itself windowed; the other four call
    // stackBeneathWindowed.
    markWindowed();
    static_cast<PanelWidget*>(widget())->d_ = impl_.get();
    impl_->text = std::move(caption);
    applyLook();
}

// Unlike Label, nothing is copied to the widget here: paintEvent reads caption and bevels from
// Impl, so a repaint is enough.
void Panel::applyLook()
{
    Control::applyLook();
    widget()->update();
}

const std::string& Panel::caption() const { return impl_->text; }
void Panel::setCaption(const std::string& c)
{
    if (c == impl_->text)
        return;
    impl_->text = c;
    widget()->update();
}
void Panel::setBevels(BevelCut outer, BevelCut inner, bool singleBorder)
{
    impl_->outer = outer;
    impl_->inner = inner;
    impl_->singleBorder = singleBorder;
    widget()->update();
}
void Panel::setBorderWidth(int pixels)
{
    if (pixels == impl_->borderWidth)
        return;
    impl_->borderWidth = pixels;
    widget()->update();
}
int Panel::borderWidth() const { return impl_->borderWidth; }
// The client area is the panel's own widget, so positions in it count from the outer corner,
// bevels included.
QWidget* Panel::clientWidget() const { return widget(); }

// ---- Shape ----------------------------------------------------------------

Shape::Shape(Parent parent, ShapeKind kind) : Control(parent, new ShapeWidget(nullptr), colours::white, false)
{
    stackBeneathWindowed();
    static_cast<ShapeWidget*>(widget())->d_ = impl_.get();
    impl_->shapeKind = kind;
}
// update() only queues a repaint, so several setters called in a row normally lead to a single
// paint showing the final values.
void Shape::setKind(ShapeKind k) { if (k != impl_->shapeKind) { impl_->shapeKind = k; widget()->update(); } }
Colour Shape::brushColour() const { return impl_->brush; }
void Shape::setBrushColour(Colour c) { if (!(c == impl_->brush)) { impl_->brush = c; widget()->update(); } }
bool Shape::brushClear() const { return impl_->brushClear; }
// The brush colour is kept while clear is on and shows again when it is turned off.
void Shape::setBrushClear(bool clear) { if (clear != impl_->brushClear) { impl_->brushClear = clear; widget()->update(); } }
Colour Shape::penColour() const { return impl_->pen; }
void Shape::setPenColour(Colour c) { if (!(c == impl_->pen)) { impl_->pen = c; widget()->update(); } }
void Shape::setPenWidth(int w) { if (w != impl_->penWidth) { impl_->penWidth = w; widget()->update(); } }

// ---- Image ----------------------------------------------------------------

Image::Image(Parent parent) : Control(parent, new RoutedLabel(nullptr), colours::buttonFace, false)
{
    stackBeneathWindowed();
    static_cast<RoutedLabel*>(widget())->d_ = impl_.get();
    static_cast<QLabel*>(widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Replaces the picture only after the new one has loaded; when LibraryError is thrown the label
// still shows the old one.
void Image::setPicture(const std::string& bareName)
{
    QImage img;
    std::optional<std::string> found = findFile(bareName);
    // The length test keeps the pointer inside the name and refuses a bare ".bmp". "Map.BMP" has 7
    // characters, so the comparison starts at index 3 and matches in any case.
    const bool isBmp = bareName.size() > 4 && strcasecmp(bareName.c_str() + bareName.size() - 4, ".bmp") == 0;
    if (isBmp) {
        img = Bitmap::load(bareName).data()->image;
    } else if (found) {
        QImageReader reader(QString::fromStdString(*found));
        img = reader.read();
    }
    // A file not found and one the reader cannot decode both leave img null, so both give this
    // same message.
    if (img.isNull())
        throw LibraryError("Cannot open file \"" + bareName + "\". No such file or directory");
    static_cast<QLabel*>(widget())->setPixmap(QPixmap::fromImage(img));
}

// Stretching fills the whole label without keeping the picture's proportions. It is a setting of
// the label, so it may be made before or after setPicture.
void Image::setStretch(bool s) { static_cast<QLabel*>(widget())->setScaledContents(s); }

// ---- Bevel ----------------------------------------------------------------

Bevel::Bevel(Parent parent, BevelShape shape, BevelCut style) : Control(parent, new BevelWidget(nullptr), colours::buttonFace, false)
{
    stackBeneathWindowed();
    static_cast<BevelWidget*>(widget())->d_ = impl_.get();
    // A frame is only drawn: a click on it belongs to what lies beneath,
    // the form's canvas included.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    impl_->bevelShape = shape;
    // The style shares the outer field that Panel uses for its outer edge; BevelWidget reads its
    // cut from there.
    impl_->outer = style;
}
void Bevel::setShape(BevelShape s) { if (s != impl_->bevelShape) { impl_->bevelShape = s; widget()->update(); } }
void Bevel::setStyle(BevelCut c) { if (c != impl_->outer) { impl_->outer = c; widget()->update(); } }

} // namespace platform
