// The main window: sizes, event order, the handler boundary and the menus.
#include "scratch_folder.h"

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/library_error.h"
#include "platform/sound.h"
#include "platform/dialogs.h"

#include <chrono>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A form that writes down its events as text, in the order they run, so that a test can compare a
// whole sequence at once. The handlers are ordinary members and a test may replace one: those that
// need special click behaviour set their own OnMouseDown and push to the same list. The handlers
// draw nothing, so what is on the canvas comes from the form or the test.
struct RecordingForm : Form {
    std::vector<std::string> events;
    RecordingForm()
    {
        setCaption("Test table");
        OnActivate = [this] { events.push_back("activate"); };
        OnPaint = [this] { events.push_back("paint"); };
        OnResize = [this] { events.push_back("resize"); };
        OnMouseDown = [this](MouseButton b, unsigned, int x, int y) {
            events.push_back("down " + std::to_string(int(b)) + " " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    // This matches whole entries. Clicks are logged with their button and position, so counting
    // plain "down" would give 0.
    int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};

using FormTest = ScratchFolder;

} // namespace

TEST_F(FormTest, OuterSizeIsKeptAndTheClientAreaMatchesAWindowsWindow)
{
    RecordingForm form;
    Menu menu{form};
    MenuItem game{menu, "Game"};
    form.setMenu(&menu);
    // The menu is in place before the size is set. The outer size stays as asked, and the menu's
    // height comes off the client area instead.
    form.setBounds(112, 84, 800, 592);
    EXPECT_EQ(form.width(), 800);
    EXPECT_EQ(form.height(), 592);
    EXPECT_EQ(form.left(), 112);
    EXPECT_EQ(form.clientWidth(), 800 - 2 * kFrameWidth);
    EXPECT_EQ(form.clientHeight(), 592 - kTitleHeight - kFrameWidth - kMenuHeight);
    // The form is never shown in this test: its canvas follows the size without a visible window
    // or a run of the event loop.
    EXPECT_EQ(form.canvas().width(), form.clientWidth());
    EXPECT_EQ(form.canvas().height(), form.clientHeight());
    form.setWidth(1000);
    form.setHeight(750);
    // 1000 less a frame on each side gives 992, so the frame counts for 4 pixels on either side.
    EXPECT_EQ(form.canvas().width(), 992);
    EXPECT_EQ(form.canvas().height(), 750 - kTitleHeight - kFrameWidth - kMenuHeight);
    hooks().injectScreenSize(1024, 768);
    EXPECT_EQ(Form::screenWidth(), 1024);
    EXPECT_EQ(Form::screenHeight(), 768);
}

TEST_F(FormTest, ActivateRunsOnceAndPaintComesFromTheEventLoop)
{
    RecordingForm form;
    Label label{form, "hidden by the constructor"};
    // Hiding a control normally asks for a repaint, but the form is not visible yet, so this must
    // leave no event behind.
    label.hide();
    form.setBounds(10, 10, 1000, 750);
    processEvents();   // no paint or resize before the window is shown
    EXPECT_TRUE(form.events.empty());
    form.show();
    processEvents();
    EXPECT_EQ(form.events, (std::vector<std::string>{"resize", "activate", "paint"}));
    form.events.clear();
    form.setWidth(900);   // a resize asks for one repaint
    // setWidth only asks for the paint, and OnPaint has to wait for processEvents. A caller may
    // thus change several things before the form is drawn.
    EXPECT_EQ(form.count("paint"), 0);
    processEvents();
    form.setWidth(900);   // the same size again: nothing
    processEvents();
    EXPECT_EQ(form.count("resize"), 1);
    EXPECT_EQ(form.count("paint"), 1);
    // Activation belongs to the first showing, and later size changes do not bring it back.
    EXPECT_EQ(form.count("activate"), 0);
}

TEST_F(FormTest, PaintNeverRunsWhileAnotherHandlerRuns)
{
    RecordingForm form;
    Label label{form, "x"};
    form.show();
    processEvents();
    form.events.clear();
    form.OnMouseDown = [&](MouseButton, unsigned, int, int) {
        form.events.push_back("handler starts");
        label.hide();        // uncovers the canvas: a repaint is due
        // The repaint is already due when this nested loop runs, but it must be held back until
        // the outer handler has returned. Otherwise OnPaint could draw over a canvas that the
        // handler is still working on.
        processEvents();     // what a modal box's own loop would do
        form.events.push_back("handler ends");
    };
    simulate::clickAt(form, 300, 300);
    processEvents();
    EXPECT_EQ(form.events, (std::vector<std::string>{"handler starts", "handler ends", "paint"}));
}

// Clicks made while a handler pauses or plays a synchronous sound are not
// replayed on what is drawn afterwards: only those the form keeps count;
// keys (menu shortcuts) made meanwhile still run, in order.
TEST_F(FormTest, ClicksMadeWhileAHandlerWaitsAreDroppedUnlessTheFormKeepsThem)
{
    RecordingForm form;
    Menu menu{form};
    MenuItem game{menu, "Game"};
    MenuItem quit{game, "Speed", "F5"};
    form.setMenu(&menu);
    Button button{form, "OK"};
    button.setBounds(200, 200, 60, 30);
    int buttonClicks = 0;
    button.OnClick = [&] { ++buttonClicks; };
    quit.OnClick = [&] { form.events.push_back("menu"); };
    // The form keeps waiting clicks from x = 700 rightwards. Of the three clicks posted below, at
    // 20, 210 and 710, only the last one passes.
    form.KeepsClickAfterWait = [](int x, int) { return x >= 700; };
    form.show();
    processEvents();
    form.events.clear();
    writeWav("drop.wav", 60);
    // The injected counter moves 50 at each read, so the pause of 1000 below passes after some
    // twenty reads and takes no real time.
    hooks().injectTicks(0, 50);
    int clicks = 0;
    form.OnMouseDown = [&](MouseButton, unsigned, int x, int) {
        form.events.push_back("start " + std::to_string(x));
        // Only the first click posts events and waits. The kept click runs this same handler, and
        // without the test it would post the whole set again.
        if (++clicks == 1) {
            simulate::postClickAt(form, 20, 20);     // on the table: dropped
            simulate::postClickAt(form, 210, 210);   // on the button: dropped
            simulate::postKey(form, "F5");
            pauseFor(1000);
            simulate::postClickAt(form, 710, 30);    // kept by the form
            playSound("drop.wav", SoundMode::Synchronous);
        }
        form.events.push_back("end " + std::to_string(x));
    };
    simulate::postClickAt(form, 10, 10);
    processEvents();
    // The posted events run only after "end 10", never inside the waiting handler. The key was
    // posted before the click at 710 and keeps its place ahead of it.
    EXPECT_EQ(form.events, (std::vector<std::string>{"start 10", "end 10", "menu", "start 710", "end 710"}));
    EXPECT_EQ(buttonClicks, 0);
    // The single pause is the first click's; the kept click ran the handler without waiting.
    EXPECT_EQ(hooks().entries(LogKind::Pause).size(), 1u);

    // Once the handler has returned, clicks count again: the button is not
    // left pressed by a dropped press.
    form.events.clear();
    // A press without its release could leave the button stuck. A full click that runs OnClick
    // once shows that it is not.
    simulate::clickAt(form, 210, 210);
    simulate::clickAt(form, 30, 30);
    processEvents();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(form.events, (std::vector<std::string>{"start 30", "end 30"}));
}

// A handler that takes long without pausing keeps the player waiting too.
TEST_F(FormTest, ClicksMadeDuringALongHandlerAreDropped)
{
    RecordingForm form;
    form.show();
    processEvents();
    form.events.clear();
    hooks().reset();   // the real clock
    int clicks = 0;
    // The handler calls neither pauseFor nor playSound, so nothing tells the library that the
    // player is waiting. The time the handler takes is the only sign, and it is made 20 ms longer
    // than the limit. The form sets no KeepsClickAfterWait, so no click is kept.
    form.OnMouseDown = [&](MouseButton, unsigned, int x, int) {
        form.events.push_back("down " + std::to_string(x));
        if (++clicks == 1) {
            simulate::postClickAt(form, 20, 20);
            // The loop watches the steady clock directly, because tickCount can be replaced by
            // injected ticks.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyHandlerMs + 20);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
    };
    simulate::clickAt(form, 10, 10);
    processEvents();
    EXPECT_EQ(form.events, (std::vector<std::string>{"down 10"}));
}

TEST_F(FormTest, LibraryErrorInAHandlerBecomesAMessageBoxAndTheNextEventIsHandled)
{
    RecordingForm form;
    form.show();
    processEvents();
    form.events.clear();
    bool afterThrow = false;
    form.OnMouseDown = [&](MouseButton, unsigned, int x, int) {
        form.events.push_back("click " + std::to_string(x));
        if (x == 10) {
            // The load throws, and the rest of the handler is skipped, which afterThrow proves by
            // staying false. The error ends at the handler's edge, so clickAt returns normally and
            // the second click is still handled.
            Bitmap::load("fon.bmp");   // no such file here
            afterThrow = true;
        }
    };
    simulate::clickAt(form, 10, 10);
    simulate::clickAt(form, 20, 20);
    EXPECT_FALSE(afterThrow);
    EXPECT_EQ(form.events, (std::vector<std::string>{"click 10", "click 20"}));
    const auto boxes = hooks().entries(LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].name.find("fon.bmp"), std::string::npos) << boxes[0].name;
    // The box takes the form's caption as its title.
    EXPECT_EQ(boxes[0].extra, "Test table");
}

TEST_F(FormTest, EveryMouseButtonReachesTheFormAlike)
{
    RecordingForm form;
    form.show();
    processEvents();
    form.events.clear();
    simulate::clickAt(form, 5, 6, MouseButton::Left);
    simulate::clickAt(form, 7, 8, MouseButton::Right);
    simulate::clickAt(form, 9, 10, MouseButton::Middle);
    // The numbers 0, 1 and 2 are the enum values of Left, Right and Middle, so their order in
    // MouseButton matters here.
    EXPECT_EQ(form.events, (std::vector<std::string>{"down 0 5,6", "down 1 7,8", "down 2 9,10"}));
}

TEST_F(FormTest, OnlyTheMenuInPlaceAnswersItsShortcuts)
{
    RecordingForm form;
    // Both menus belong to the same form and both use F10. Which item answers depends only on the
    // menu set at the time of the key press.
    Menu table{form}, start{form};
    MenuItem tableGame{table, "Game"};
    MenuItem quitTable{tableGame, "Quit", "F10"};
    MenuItem speed{tableGame, "Speed up", "F5"};
    MenuItem startGame{start, "Game"};
    MenuItem quitStart{startGame, "Quit", "F10"};
    // This item holds a submenu and has no handler of its own, yet it has a shortcut and
    // findShortcut must still find it.
    MenuItem tournaments{tableGame, "Tournament Start", "Ctrl+T"};
    MenuItem t30{tournaments, "30 players"};
    std::vector<std::string> ran;
    quitTable.OnClick = [&] { ran.push_back("table quit"); };
    speed.OnClick = [&] { ran.push_back("speed"); };
    quitStart.OnClick = [&] { ran.push_back("start quit"); };
    t30.OnClick = [&] { ran.push_back("t30"); };
    form.setMenu(&start);
    form.show();
    processEvents();
    simulate::pressKey(form, "F10");
    simulate::pressKey(form, "F5");    // not on the start-screen menu
    form.setMenu(&table);
    simulate::pressKey(form, "F10");
    simulate::pressKey(form, "F5");
    speed.setEnabled(false);
    simulate::pressKey(form, "F5");    // disabled: nothing
    // Calling click from code runs the handler without any key or mouse event.
    t30.click();
    EXPECT_EQ(ran, (std::vector<std::string>{"start quit", "table quit", "speed", "t30"}));
    EXPECT_EQ(table.findShortcut("Ctrl+T"), &tournaments);
    // The search covers only the menu it is called on: F5 belongs to the table's menu, so the
    // start menu returns null.
    EXPECT_EQ(start.findShortcut("F5"), nullptr);
}

TEST_F(FormTest, CanvasReachesTheScreenAtPausesSoundsMessageBoxesAndHandlerEnds)
{
    RecordingForm form;
    form.show();
    processEvents();
    writeWav("ping.wav", 20);
    // The count for the synchronous sound means something only when a device can play it, so the
    // test stops here if there is none.
    ASSERT_TRUE(soundDeviceOpen());
    hooks().injectTicks(0, 100);
    std::vector<int> pushesSeen;
    form.OnMouseDown = [&](MouseButton, unsigned, int, int) {
        // Each entry is the total since the handler began, not the number for one step. The series
        // 1, 2, 2, 3 therefore means one push for the pause, one for the synchronous sound, none
        // for the asynchronous one and one for the message box.
        const int before = hooks().screenPushes();
        pauseFor(500);
        pushesSeen.push_back(hooks().screenPushes() - before);
        playSound("ping.wav", SoundMode::Synchronous);
        pushesSeen.push_back(hooks().screenPushes() - before);
        playSound("ping.wav", SoundMode::Asynchronous);   // returns at once: no push needed
        pushesSeen.push_back(hooks().screenPushes() - before);
        messageBox("Notice", "Save", Buttons::Ok);
        pushesSeen.push_back(hooks().screenPushes() - before);
    };
    // This count is taken outside the handler, so it also covers the push at the handler's end: 3
    // inside and 1 on return make 4.
    const int atStart = hooks().screenPushes();
    simulate::clickAt(form, 50, 50);
    EXPECT_EQ(pushesSeen, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(hooks().screenPushes() - atStart, pushesSeen.back() + 1);   // and once more when the handler returned
}

TEST_F(FormTest, MessageBoxesTakeScriptedAnswersInOrderThenTheirFirstButton)
{
    // Scripted answers are used up one by one. Two are given for four boxes, so the third and
    // fourth fall back on their first button, Ok and Yes.
    hooks().scriptAnswer(Answer::Cancel);
    hooks().scriptAnswer(Answer::Ok);
    EXPECT_EQ(messageBox("Previously played game is saved. Would you like to restore this game?", "Offer", Buttons::OkCancel), Answer::Cancel);
    EXPECT_EQ(messageBox("You may only all-in.", "Warning", Buttons::OkCancel), Answer::Ok);
    // With no buttons named, the box still answers Ok.
    EXPECT_EQ(messageBox("File don't exist", "Not found"), Answer::Ok);
    EXPECT_EQ(messageBox("Quit?", "Question", Buttons::YesNo), Answer::Yes);
    const auto boxes = hooks().entries(LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].extra, "Offer");
    // The log keeps the answer given as well as the text and the title.
    EXPECT_EQ(boxes[0].value, int(Answer::Cancel));
    EXPECT_EQ(boxes[2].name, "File don't exist");
}

TEST_F(FormTest, CloseRunsOnCloseOnceAndShellOpenIsLogged)
{
    RecordingForm form;
    int closes = 0;
    form.OnClose = [&] { ++closes; shellOpen("mailto:someone@example.org"); };
    form.show();
    processEvents();
    form.close();
    // The form is already closed, so this call must do nothing. A second run of OnClose would also
    // log a second ShellOpen entry.
    form.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.visible());
    const auto opened = hooks().entries(LogKind::ShellOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "mailto:someone@example.org");
}

TEST_F(FormTest, MissingIconRaisesTheLibraryErrorAndSettersKeepEqualValues)
{
    RecordingForm form;
    // This call is made outside any handler, so the error reaches the caller and does not turn
    // into a message box.
    EXPECT_THROW(form.setIcon("kng.ico"), LibraryError);
    form.show();
    processEvents();
    form.events.clear();
    form.setColour(colours::green);
    processEvents();
    EXPECT_EQ(form.count("paint"), 1);
    // The recording form's OnPaint draws nothing, so the green comes from setColour itself, which
    // fills the canvas with the new colour.
    EXPECT_EQ(form.canvas().pixel(5, 5), colours::green);
    form.setColour(colours::green);
    form.setCaption("Test table");
    // Each setter is given the value it already has, so neither a paint nor a resize may follow.
    form.setBounds(form.left(), form.top(), form.width(), form.height());
    processEvents();
    EXPECT_EQ(form.count("paint"), 1);
    EXPECT_EQ(form.count("resize"), 0);
}

TEST_F(FormTest, ResizeByTheUserKeepsWindowsOuterSizesAndRepaintsOnce)
{
    RecordingForm form;
    Menu menu{form};
    MenuItem game{menu, "Game"};
    form.setMenu(&menu);
    form.setBounds(0, 0, 800, 592);
    form.show();
    processEvents();
    form.events.clear();
    // The size given here is that of the client area, unlike setBounds, which takes the outer
    // size. The frame, title and menu are added on top: the outer width becomes 1100 plus two
    // frames.
    simulate::resizeByUser(form, 1100, 800);
    processEvents();
    EXPECT_EQ(form.clientWidth(), 1100);
    EXPECT_EQ(form.clientHeight(), 800);
    EXPECT_EQ(form.width(), 1100 + 2 * kFrameWidth);
    EXPECT_EQ(form.height(), 800 + kTitleHeight + kFrameWidth + kMenuHeight);
    EXPECT_EQ(form.canvas().width(), 1100);
    EXPECT_EQ(form.canvas().height(), 800);
    EXPECT_EQ(form.events, (std::vector<std::string>{"resize", "paint"}));
}

namespace {

// Gives the main canvas back its size at the end of a test that shrinks the
// window, for the tests that draw on it without a window.
struct KeptCanvasSize {
    // The size is read when the object is made, so it must be declared before the test changes the
    // window. Declared ahead of the form, it is also destroyed after it, and the canvas is put
    // back once the form is gone.
    int width = mainCanvas().width(), height = mainCanvas().height();
    ~KeptCanvasSize() { mainCanvas().resize(width, height); }
};

// Where the screen shows another pixel than the canvas holds, or "".
std::string firstDifference(Form& form)
{
    const std::vector<std::uint32_t> shown = simulate::pixelsOnScreen(form);
    Canvas& canvas = form.canvas();
    const int w = canvas.width(), h = canvas.height();
    // Sizes are compared first, because the loop below works out its index from the canvas and
    // would read past the end of a smaller screen image.
    if (shown.size() != std::size_t(w) * std::size_t(h))
        return "the screen holds " + std::to_string(shown.size()) + " pixels for a canvas of " +
               std::to_string(w) + " x " + std::to_string(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shown[std::size_t(y) * std::size_t(w) + std::size_t(x)] != canvas.pixel(x, y).value())
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

} // namespace

TEST_F(FormTest, AfterEveryPushTheScreenShowsExactlyTheCanvas)
{
    const unsigned seed = 1912;
    std::mt19937 rng(seed);
    // The standard fixes the numbers that mt19937 gives for a seed, but not those of its
    // distributions, so a plain remainder keeps the draws from varying with the library. n must be
    // above 0.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Few colours, so that much of what is drawn puts back the pixels
    // already on screen, as a money box written again with its amount does.
    const Colour palette[] = {colours::green, colours::black, colours::white};
    const KeptCanvasSize keep;
    RecordingForm form;
    form.setBounds(0, 0, 420, 300);
    form.show();
    processEvents();
    Canvas& canvas = form.canvas();
    auto drawSome = [&] {
        for (int n = 1 + pick(8); n > 0; --n) {
            // Positions run from 20 pixels before the edge to 19 beyond it, so some of the drawing
            // is cut off by the canvas border.
            const int x = pick(canvas.width() + 40) - 20, y = pick(canvas.height() + 40) - 20;
            if (pick(4) == 0) {
                Font f = Font::pixels("Arial", 9 + pick(12), pick(2) == 0);
                f.colour = palette[pick(3)];
                canvas.setFont(f);
                canvas.textOut(x, y, std::to_string(pick(1000)));
            } else {
                canvas.setBrushColour(palette[pick(3)]);
                canvas.fillRect({x, y, x + 1 + pick(150), y + 1 + pick(100)});
            }
        }
    };
    for (int round = 0; round < 160; ++round) {
        // Three of the twelve values do something special before the drawing. In the other nine
        // the round only draws and pushes.
        const int how = pick(12);
        if (how == 0) {
            simulate::resizeByUser(form, 380 + pick(80), 260 + pick(60));   // Qt repaints it all itself
            processEvents();
        } else if (how == 1) {
            canvas.setBackground(palette[pick(3)]);
            canvas.clear();
        } else if (how == 2) {
            // Shown, changed, painted by Qt itself as a control comes up,
            // then put back as it was: the screen must get it back too.
            const int x = pick(canvas.width() - 60), y = pick(canvas.height() - 40);
            const Rect r{x, y, x + 60, y + 40};
            const Colour was = palette[pick(3)], meanwhile = palette[(pick(2) + 1) % 3];
            canvas.setBrushColour(was);
            canvas.fillRect(r);
            // The screen now shows the first colour. The change that follows is not pushed, but it
            // can reach the screen when the cover makes Qt paint. Once the canvas is put back, it
            // equals what was last pushed, so a push that compared only with its own last picture
            // would send nothing and leave the wrong colour on screen.
            form.pushToScreen();
            canvas.setBrushColour(meanwhile);
            canvas.fillRect(r);
            Panel cover{form};
            cover.setBounds(pick(canvas.width()), pick(canvas.height()), 30, 20);
            cover.show();
            processEvents();
            canvas.setBrushColour(was);
            canvas.fillRect(r);
            cover.hide();
        }
        // Half of the rounds leave the push to the return of a handler and the other half call it
        // directly, so both ways are held to the same rule.
        if (pick(2) == 0) {
            form.OnMouseDown = [&](MouseButton, unsigned, int, int) { drawSome(); };
            simulate::clickAt(form, 5, 5);   // pushed when the handler returns
        } else {
            drawSome();
            // If this grab were taken for a real showing, the push after it could leave out what
            // was just drawn.
            if (pick(3) == 0)
                (void)simulate::screenPixel(form, 1, 1);   // a grab, which the screen never sees
            form.pushToScreen();
        }
        const std::string wrong = firstDifference(form);
        // The rounds share one canvas and one screen, so a difference would carry over into later
        // ones. The test stops at the first, and the message names the seed and round to look at.
        ASSERT_EQ(wrong, "") << "seed " << seed << ", round " << round;
    }
}

TEST_F(FormTest, AClickShowsOnScreenAtTheFirstDrawingOfItsHandlerThatChangesAPixel)
{
    const KeptCanvasSize keep;
    RecordingForm form;
    form.setBounds(0, 0, 420, 300);
    form.show();
    processEvents();
    Canvas& canvas = form.canvas();
    struct Case {
        const char* what;
        // Only the last fill may differ from the green underneath, because the test expects the
        // last colour to be the one on screen. Two real changes in a row would not fit, since only
        // the first is promised to show at once.
        std::vector<Colour> fills;   // one after the other over the same square
    };
    const Case cases[] = {
        {"one fill", {colours::red}},
        {"a fill that puts back what is shown, then one that does not", {colours::green, colours::red}},
        {"two that put it back, then a change", {colours::green, colours::green, colours::white}},
    };
    for (const Case& c : cases) {
        // Each case starts from a green canvas that is already on screen, so a green fill changes
        // no pixel and must not use up the early showing.
        canvas.setBrushColour(colours::green);
        canvas.fillRect({0, 0, canvas.width(), canvas.height()});
        form.pushToScreen();
        Colour seen{};
        form.OnMouseDown = [&](MouseButton, unsigned, int, int) {
            for (Colour fill : c.fills) {
                canvas.setBrushColour(fill);
                canvas.fillRect({100, 100, 140, 130});
            }
            // Still inside the handler: no pause, no return yet.
            seen = Colour::rgb(simulate::pixelsOnScreen(form)[std::size_t(110 * canvas.width() + 120)]);
        };
        simulate::clickAt(form, 5, 5);
        EXPECT_EQ(seen, c.fills.back()) << c.what;
    }
}
