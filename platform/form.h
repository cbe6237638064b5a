#pragma once
// The main window. Width and height are the outer size of a Windows window
// (frame, title bar and menu bar included); the client area, where the canvas
// and the controls live and whose pixels all positions are given in, is sized
// to match. Events are std::function members, run at the handler boundary.
//
//   struct MyForm : platform::Form {
//       platform::Menu tableMenu{*this};
//       platform::MenuItem game{tableMenu, "Game"};
//       platform::MenuItem quit{game, "Quit", "F10"};
//       MyForm() { setCaption("Poker"); setMenu(&tableMenu);
//                  OnPaint = [this] { canvas().fillRect({0,0,10,10}); }; }
//   };
#include "platform/canvas.h"
#include "platform/geometry.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

enum class MouseButton { Left, Right, Middle };
// Bit set of the keys and buttons held during a mouse event.
enum ShiftState : unsigned { ShiftNone = 0, ShiftKey = 1, AltKey = 2, CtrlKey = 4, LeftHeld = 8, RightHeld = 16, MiddleHeld = 32 };

// Windows frame metrics used to turn the outer size into the client size.
inline constexpr int kFrameWidth = 4;     // left, right and bottom border
inline constexpr int kTitleHeight = 23;   // title bar plus top border
inline constexpr int kMenuHeight = 19;
int clientWidthFor(int outerWidth);
int clientHeightFor(int outerHeight, bool withMenu = true);

class Form;
class Menu;

class MenuItem {
public:
    MenuItem(Menu& menuBar, std::string caption, std::string shortcut = {});  // a top-level menu
    MenuItem(MenuItem& parent, std::string caption, std::string shortcut = {}); // an item or submenu
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::function<void()> OnClick;

    const std::string& caption() const;
    void setCaption(const std::string& c);
    const std::string& shortcut() const;   // "F10", "Ctrl+T", "Ins"
    bool enabled() const;
    void setEnabled(bool e);
    bool checked() const;
    void setChecked(bool c);
    bool visible() const;
    void setVisible(bool v);
    void click();                          // as if chosen (runs OnClick)

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// A menu bar. Only the one in place on the form answers its shortcuts.
class Menu {
public:
    explicit Menu(Form& owner);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    Form& owner();
    // The item whose shortcut is the key text, among the enabled items.
    MenuItem* findShortcut(const std::string& key);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::function<void()> OnActivate;   // once, when first shown
    std::function<void()> OnClose;      // close button, Alt+F4
    std::function<void(MouseButton, unsigned shift, int x, int y)> OnMouseDown;
    std::function<void()> OnPaint;      // from the event loop, never inside another handler
    std::function<void()> OnResize;
    // Clicks made on the client area while a handler was busy (it paused,
    // played a synchronous sound or ran long) are dropped when it returns,
    // except those this accepts (client pixels). Clicks on controls made
    // meanwhile are always dropped; keys and the menu bar are not affected.
    std::function<bool(int x, int y)> KeepsClickAfterWait;

    Canvas& canvas();                   // the main canvas

    const std::string& caption() const;
    void setCaption(const std::string& c);
    Colour colour() const;
    void setColour(Colour c);
    void setIcon(const std::string& bareName);   // .ico; throws LibraryError

    int left() const;
    int top() const;
    int width() const;                  // outer, as on Windows
    int height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int left, int top, int width, int height);
    // The user cannot drag the window smaller than this outer size.
    void setMinimumSize(int width, int height);
    int clientWidth() const;
    int clientHeight() const;

    static int screenWidth();
    static int screenHeight();

    Menu* menu() const;
    void setMenu(Menu* m);

    void show();
    bool visible() const;
    void close();                       // runs OnClose, then ends the event loop
    // Asks for OnPaint to run once the event loop is idle.
    void invalidate();
    // Copies the canvas to the screen now, without handling any event.
    void pushToScreen();

    QWidget* clientWidget();            // parent of the controls
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The form shown as the application's main window, if any.
Form* mainForm();

} // namespace platform
