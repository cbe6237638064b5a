// Button, edit box, radio button, list box and track bar.
#include "platform/detail/control_impl.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <QSlider>

namespace platform {
namespace {

using RoutedButton = detail::Routed<QPushButton>;
using RoutedEdit = detail::Routed<QLineEdit>;
using RoutedRadio = detail::Routed<QRadioButton>;
using RoutedSlider = detail::Routed<QSlider>;

class RoutedList : public detail::Routed<QListWidget> {
public:
    using Routed::Routed;
};

} // namespace

// ---- Button ---------------------------------------------------------------

Button::Button(Parent parent, std::string caption) : Control(parent, new RoutedButton(nullptr), colours::buttonFace, false)
{
    markWindowed();
    auto* b = static_cast<RoutedButton*>(widget());
    // The widget is built as an argument to the base constructor, before impl_ exists, so its back
    // pointer can only be filled in here. The other controls in this file do the same.
    b->d_ = impl_.get();
    b->clickOnRelease = false;
    impl_->text = std::move(caption);
    b->setText(QString::fromStdString(impl_->text));
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, [d = impl_.get()] { d->fireClick(); });
}
namespace {
// The property that marks a default button. Its value is the button's Control::Impl pointer, which
// lets clickDefaultButton go from a bare Qt widget to the click handler.
constexpr char kDefaultButtonProperty[] = "platformDefaultButton";
} // namespace

// Marks this button only: another default button in the window keeps its mark, and
// clickDefaultButton then takes the first usable one it meets.
void Button::setDefault(bool d)
{
    if (d == impl_->defaultButton)
        return;
    impl_->defaultButton = d;
    auto* b = static_cast<QPushButton*>(widget());
    b->setDefault(d);   // the look of a default button
    // Setting an invalid QVariant removes a dynamic property, so an unmarked button fails the
    // isValid test in clickDefaultButton.
    b->setProperty(kDefaultButtonProperty, d ? QVariant::fromValue(static_cast<void*>(impl_.get())) : QVariant());
}
bool Button::isDefault() const { return impl_->defaultButton; }

namespace detail {

// Searches the window's whole widget tree, nested parents included, and reports whether a button
// was clicked. A hidden or disabled default button is passed over and the search goes on. The
// window must not be null.
bool clickDefaultButton(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        const QVariant d = b->property(kDefaultButtonProperty);
        if (!d.isValid() || !b->isVisible() || !b->isEnabled())
            continue;
        // Returning straight after the click matters: the handler may change or destroy buttons,
        // and the list of them is not read again.
        static_cast<Control::Impl*>(d.value<void*>())->fireClick();
        return true;
    }
    return false;
}

} // namespace detail

const std::string& Button::caption() const { return impl_->text; }
void Button::setCaption(const std::string& c)
{
    if (c == impl_->text)
        return;
    impl_->text = c;
    static_cast<QPushButton*>(widget())->setText(QString::fromStdString(c));
}

// ---- Edit -----------------------------------------------------------------

Edit::Edit(Parent parent, std::string text) : Control(parent, new RoutedEdit(nullptr), colours::white, true)
{
    markWindowed();
    auto* e = static_cast<RoutedEdit*>(widget());
    e->d_ = impl_.get();
    impl_->text = std::move(text);
    e->setText(QString::fromStdString(impl_->text));
    e->setFrame(true);
    // Typing and setText both arrive here. The stored text is updated before OnChange runs, so a
    // handler that calls text() sees the new value. The connection is made after the starting text
    // is set, so construction does not run OnChange.
    QObject::connect(e, &QLineEdit::textChanged, [this](const QString& t) {
        impl_->text = t.toStdString();
        runHandler([this] { if (OnChange) OnChange(); });
    });
}
const std::string& Edit::text() const { return impl_->text; }
// Leaves impl_->text to the textChanged handler, which stores what the edit box really kept. With
// a maximum length of 3, setting "hello" stores "hel".
void Edit::setText(const std::string& t)
{
    if (t == impl_->text)
        return;
    static_cast<QLineEdit*>(widget())->setText(QString::fromStdString(t));
}
// Zero or a negative number means no special limit and gives Qt's default of 32767 characters.
void Edit::setMaxLength(int n) { static_cast<QLineEdit*>(widget())->setMaxLength(n > 0 ? n : 32767); }

// ---- RadioButton ----------------------------------------------------------

RadioButton::RadioButton(Parent parent, std::string caption) : Control(parent, new RoutedRadio(nullptr), colours::buttonFace, false)
{
    markWindowed();
    auto* r = static_cast<RoutedRadio*>(widget());
    r->d_ = impl_.get();
    r->clickOnRelease = false;
    // Qt's own exclusion would clear sibling widgets without touching their stored checked flags,
    // so setChecked handles the group instead.
    r->setAutoExclusive(false);
    r->setFocusPolicy(Qt::NoFocus);
    impl_->text = std::move(caption);
    r->setText(QString::fromStdString(impl_->text));
    // A click always checks the button (a second click does not clear it).
    QObject::connect(r, &QRadioButton::clicked, [this] {
        // Qt has already toggled the widget when this runs, so it is first put back to the stored
        // state. Unchecked button: the widget returns to false, then setChecked(true) does the
        // full change. Checked button: the widget returns to true and setChecked stops at its
        // first test.
        static_cast<QRadioButton*>(widget())->setChecked(impl_->checked);
        setChecked(true);   // already checked: nothing runs
    });
}
const std::string& RadioButton::caption() const { return impl_->text; }
void RadioButton::setCaption(const std::string& c)
{
    if (c == impl_->text)
        return;
    impl_->text = c;
    static_cast<QRadioButton*>(widget())->setText(QString::fromStdString(c));
}
bool RadioButton::checked() const { return impl_->checked; }
// Checking a button runs its click handler even when the program does it; clearing one runs
// nothing. Clearing does not check another button, so a group may have none checked.
void RadioButton::setChecked(bool c)
{
    if (c == impl_->checked)
        return;
    impl_->checked = c;
    auto* r = static_cast<QRadioButton*>(widget());
    r->setChecked(c);
    if (!c)
        return;
    // Siblings in the same parent are one group, as on Windows.
    if (QWidget* parent = r->parentWidget())
        for (QObject* o : parent->children())
            if (auto* other = dynamic_cast<RoutedRadio*>(o); other && other != r && other->d_->checked) {
                // The flag and the widget are changed together, and no click runs for the button
                // that loses its check.
                other->d_->checked = false;
                other->setChecked(false);
            }
    // Comes last so that the handler finds the group settled, with this button as the checked one.
    impl_->fireClick();
}

// ---- ListBox --------------------------------------------------------------

ListBox::ListBox(Parent parent) : Control(parent, new RoutedList(nullptr), colours::white, true)
{
    markWindowed();
    auto* l = static_cast<RoutedList*>(widget());
    l->d_ = impl_.get();
    // Mouse events on a list arrive at its viewport. This stops the ones it ignores from
    // travelling up to the parent widgets.
    l->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    l->clickOnRelease = false;
    l->setFocusPolicy(Qt::NoFocus);
    l->setUniformItemSizes(true);
    // As on Windows, a list box scrolls only up and down, and a line too
    // long for it is cut at its edge rather than shortened with dots.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    // Qt sends itemClicked only for a click on a line, so the blank area below the last line does
    // not reach fireClick by this route.
    QObject::connect(l, &QListWidget::itemClicked, [d = impl_.get()](QListWidgetItem*) { d->fireClick(); });
}
const std::vector<std::string>& ListBox::items() const { return impl_->items; }
// An equal list returns early, which keeps the current line and the scroll position. A different
// one rebuilds every row, and the current line is lost with the old rows.
void ListBox::setItems(const std::vector<std::string>& items)
{
    if (items == impl_->items)
        return;
    impl_->items = items;
    auto* l = static_cast<QListWidget*>(widget());
    l->clear();
    for (const std::string& s : items)
        l->addItem(QString::fromStdString(s));
}
void ListBox::addItem(const std::string& item)
{
    impl_->items.push_back(item);
    static_cast<QListWidget*>(widget())->addItem(QString::fromStdString(item));
}
void ListBox::clear()
{
    if (impl_->items.empty())
        return;
    impl_->items.clear();
    static_cast<QListWidget*>(widget())->clear();
}
// Read from the widget, not from Impl: the zero-based row, or -1 when no line is current.
int ListBox::itemIndex() const { return static_cast<QListWidget*>(widget())->currentRow(); }
void ListBox::setItemIndex(int i) { static_cast<QListWidget*>(widget())->setCurrentRow(i); }

// ---- TrackBar -------------------------------------------------------------

namespace {
// Copies the stored range and position to the slider. Signals are blocked because valueChanged
// leads back into setPosition. The range goes first, since QSlider clamps a value to the range it
// has: going from 0..10 to 0..50 with position 40, the other order would leave it at 10. The
// earlier blocking state is restored, not simply cleared.
void syncSlider(QSlider* s, const Control::Impl& d)
{
    const bool blocked = s->blockSignals(true);
    s->setRange(d.minimum, d.maximum);
    s->setValue(d.position);
    s->blockSignals(blocked);
}
} // namespace

TrackBar::TrackBar(Parent parent, Orientation o) : Control(parent, new RoutedSlider(nullptr), colours::buttonFace, false)
{
    markWindowed();
    auto* s = static_cast<RoutedSlider*>(widget());
    s->d_ = impl_.get();
    s->clickOnRelease = false;
    s->setOrientation(o == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical);
    s->setInvertedAppearance(o == Orientation::Vertical);   // minimum at the top, as on Windows
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setFocusPolicy(Qt::NoFocus);
    syncSlider(s, *impl_);
    // The user's moves: the same path as a position set by the program.
    QObject::connect(s, &QSlider::valueChanged, [this](int v) { setPosition(v); });
}

int TrackBar::position() const { return impl_->position; }
int TrackBar::minimum() const { return impl_->minimum; }
int TrackBar::maximum() const { return impl_->maximum; }

// Stores the clamped position and runs OnChange only if it differs from the old one. The slider is
// synchronised even when it does not, because setMinimum and setMaximum come through here after
// changing the range.
void TrackBar::setPosition(int p)
{
    Control::Impl& d = *impl_;
    p = std::clamp(p, d.minimum, d.maximum);
    if (p == d.position) {
        syncSlider(static_cast<QSlider*>(widget()), d);
        return;
    }
    d.position = p;
    syncSlider(static_cast<QSlider*>(widget()), d);
    runHandler([this] { if (OnChange) OnChange(); });
}

// Raises the maximum when needed, so that minimum <= maximum holds, as std::clamp in setPosition
// requires. With 0..10 and position 7, setMinimum(20) gives 20..20, moves the position to 20 and
// runs OnChange.
void TrackBar::setMinimum(int m)
{
    Control::Impl& d = *impl_;
    if (m == d.minimum)
        return;
    d.minimum = m;
    d.maximum = std::max(d.maximum, m);
    setPosition(d.position);
}

void TrackBar::setMaximum(int m)
{
    Control::Impl& d = *impl_;
    if (m == d.maximum)
        return;
    d.maximum = m;
    d.minimum = std::min(d.minimum, m);
    setPosition(d.position);
}

void TrackBar::setRange(int minimum, int maximum)
{
    // If the arguments are reversed the maximum wins: setRange(5, 3) gives 3..3. In the normal
    // case 0..10 becomes 20..30 by way of 20..20.
    setMinimum(std::min(minimum, maximum));
    setMaximum(maximum);
}

// Qt takes an interval of 0 as leave to choose its own, hence the floor of 1.
void TrackBar::setTickFrequency(int f) { static_cast<QSlider*>(widget())->setTickInterval(std::max(f, 1)); }

void TrackBar::setTickMarks(bool shown)
{
    static_cast<QSlider*>(widget())->setTickPosition(shown ? QSlider::TicksBelow : QSlider::NoTicks);
}

void TrackBar::setHandleInset(int pixels)
{
    auto* s = static_cast<QSlider*>(widget());
    if (pixels <= 0) {
        s->setStyleSheet(QString());
        return;
    }
    // The groove's margin bounds the handle's travel; a style sheet that sets
    // it must draw the groove and the handle itself, in the platform's greys.
    const QString sheet = QStringLiteral(
        "QSlider::groove:horizontal { margin: 0 %1px; height: 4px; background: #d4d4d4;"
        " border: 1px solid #8c8c8c; border-radius: 2px; }"
        "QSlider::handle:horizontal { width: 10px; margin: -7px 0; background: #f6f6f6;"
        " border: 1px solid #707070; border-radius: 3px; }"
        "QSlider::groove:vertical { margin: %1px 0; width: 4px; background: #d4d4d4;"
        " border: 1px solid #8c8c8c; border-radius: 2px; }"
        "QSlider::handle:vertical { height: 10px; margin: 0 -7px; background: #f6f6f6;"
        " border: 1px solid #707070; border-radius: 3px; }").arg(pixels);
    // The one number fills both %1 places. An inset of 6 gives the horizontal groove a margin of
    // "0 6px" and the vertical one "6px 0".
    s->setStyleSheet(sheet);
}

} // namespace platform
