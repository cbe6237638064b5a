#pragma once
// The window's controls. Each is a child of the form's client area or of a
// panel; positions are pixels of its parent. Setters do nothing when the
// value does not change. Clicks on a control go to it (every mouse button
// alike), never to the form's OnMouseDown. Handlers run at the handler
// boundary of application.h.
//
//   platform::Label name{form, "Guest"};
//   name.setBounds(573, 332, 100, 19);
//   name.setFont(platform::Font::pixels("Times New Roman", 12));
//   platform::TrackBar slider{form};
//   slider.OnChange = [&] { std::printf("%d\n", slider.position()); };
//   slider.setRange(40, 3960);  // runs OnChange when the position moves
#include "platform/font.h"
#include "platform/geometry.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class Form;
class Panel;

// Where a control lives: the form's client area or a panel.
struct Parent {
    Parent(Form& f);
    Parent(Panel& p);
    QWidget* widget;
    Form* form;    // the form that finally holds it
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::function<void()> OnClick;
    std::function<void(unsigned shift, int x, int y)> OnMouseMove;
    std::function<void()> OnMouseLeave;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int left, int top, int width, int height);
    bool visible() const;
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const;
    void setEnabled(bool e);

    const Font& font() const;
    void setFont(const Font& f);
    void setFontColour(Colour c);
    Colour colour() const;              // background colour
    void setColour(Colour c);
    void setHandCursor(bool hand);

    void click();                       // as if clicked (runs OnClick)
    QWidget* widget() const;
    struct Impl;
    Impl& impl() { return *impl_; }

protected:
    Control(Parent parent, QWidget* w, Colour background, bool opaque);
    virtual void applyLook();           // after font or colour changed
    // Stacking as on Windows: windowed controls (panels, buttons, edit boxes,
    // radio buttons, list boxes, track bars) stand over every label, shape,
    // picture and bevel of their parent, whatever was created first.
    void markWindowed();
    void stackBeneathWindowed();
    std::unique_ptr<Impl> impl_;
};

class Label : public Control {
public:
    explicit Label(Parent parent, std::string caption = {});
    const std::string& caption() const;
    void setCaption(const std::string& c);
    bool autoSize() const;
    void setAutoSize(bool a);           // on by default: the size follows the text
    bool transparent() const;
    void setTransparent(bool t);        // off by default: filled with its colour
    void setWordWrap(bool w);

protected:
    void applyLook() override;
};

enum class BevelCut { None, Raised, Lowered };

class Panel : public Control {
public:
    explicit Panel(Parent parent, std::string caption = {});
    const std::string& caption() const;
    void setCaption(const std::string& c);
    void setBevels(BevelCut outer, BevelCut inner, bool singleBorder = false);
    // Pixels of the panel's colour between the outer and the inner bevel.
    void setBorderWidth(int pixels);
    int borderWidth() const;
    QWidget* clientWidget() const;

protected:
    void applyLook() override;
};

enum class ShapeKind { Rectangle, RoundRect, Ellipse };

class Shape : public Control {
public:
    explicit Shape(Parent parent, ShapeKind kind = ShapeKind::Rectangle);
    void setKind(ShapeKind k);
    Colour brushColour() const;
    void setBrushColour(Colour c);
    bool brushClear() const;
    void setBrushClear(bool clear);     // only the outline is drawn
    Colour penColour() const;
    void setPenColour(Colour c);
    void setPenWidth(int w);
};

class Button : public Control {
public:
    explicit Button(Parent parent, std::string caption = {});
    const std::string& caption() const;
    void setCaption(const std::string& c);
    // A default button answers Enter (Return or the keypad's Enter) pressed
    // anywhere in its window, as a click would, while it is shown and enabled.
    void setDefault(bool d);
    bool isDefault() const;
};

class Edit : public Control {
public:
    explicit Edit(Parent parent, std::string text = {});
    std::function<void()> OnChange;     // on every change of the text
    const std::string& text() const;
    void setText(const std::string& t); // runs OnChange when it differs
    void setMaxLength(int n);           // 0 = no limit
};

class RadioButton : public Control {
public:
    explicit RadioButton(Parent parent, std::string caption = {});
    const std::string& caption() const;
    void setCaption(const std::string& c);
    bool checked() const;
    // Checking clears the other radio buttons of the same parent and runs
    // OnClick, as a click does; unchecking runs nothing.
    void setChecked(bool c);
};

class ListBox : public Control {
public:
    explicit ListBox(Parent parent);
    const std::vector<std::string>& items() const;
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    void clear();
    int itemIndex() const;              // -1 none
    void setItemIndex(int i);
};

enum class Orientation { Horizontal, Vertical };

// OnChange runs synchronously whenever the position changes: moved by the
// user, set by the program, or moved by a new minimum or maximum. Setting
// the position it already has runs nothing.
class TrackBar : public Control {
public:
    explicit TrackBar(Parent parent, Orientation o = Orientation::Horizontal);
    std::function<void()> OnChange;
    int position() const;
    int minimum() const;
    int maximum() const;
    void setPosition(int p);            // clamped into minimum..maximum
    void setMinimum(int m);
    void setMaximum(int m);
    void setRange(int minimum, int maximum);
    void setTickFrequency(int f);
    void setTickMarks(bool shown);      // tick marks below the groove, shown at start
    // Keeps the handle this many pixels inside each end of the control, so at
    // either end of its range it does not reach what lies beside the slider.
    void setHandleInset(int pixels);
};

class Image : public Control {
public:
    explicit Image(Parent parent);
    void setPicture(const std::string& bareName);   // .bmp or .ico; throws LibraryError
    void setStretch(bool s);
};

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };

class Bevel : public Control {
public:
    explicit Bevel(Parent parent, BevelShape shape = BevelShape::Box, BevelCut style = BevelCut::Lowered);
    void setShape(BevelShape s);
    void setStyle(BevelCut c);
};

} // namespace platform
