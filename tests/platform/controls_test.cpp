// Controls: click routing, the track bar's change rule, setters that do
// nothing when the value stays.
#include "scratch_folder.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/library_error.h"

#include <functional>
#include <stdexcept>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Each test gets a form that is already on screen, plus a log of the clicks that reach the form
// itself. A control that lets a click through shows up as an entry in formClicks, and one that
// takes the click leaves no entry. A test that sets its own OnMouseDown on the form replaces this
// recorder, and formClicks then stays empty.
class ControlsTest : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        form = std::make_unique<Form>();
        form->OnMouseDown = [this](MouseButton, unsigned, int x, int y) { formClicks.push_back({x, y}); };
        form->show();
        // The events caused by showing the form are handled here, so a test starts from a settled
        // window and does not count them as its own.
        processEvents();
    }
    void TearDown() override
    {
        // The controls of a test are locals of its body and are gone by now, so the form outlives
        // its children. It goes before the base fixture cleans up, the reverse of the order in
        // SetUp.
        form.reset();
        ScratchFolder::TearDown();
    }
    std::unique_ptr<Form> form;
    std::vector<std::pair<int, int>> formClicks;
};

} // namespace

TEST_F(ControlsTest, ClicksOnControlsNeverReachTheFormsMouseHandler)
{
    Label label{*form, "Send e-mail"};
    label.setAutoSize(false);
    label.setBounds(10, 10, 60, 20);
    Panel panel{*form};
    panel.setBounds(100, 10, 80, 60);
    // A child's bounds count from its parent's corner: 5,5 in the panel at 100,10 is 105,15 on the
    // form. The click at 110,18 therefore falls in this label and the one at 160,50 on the bare
    // panel.
    Label inPanel{panel, "Return"};
    inPanel.setAutoSize(false);
    inPanel.setBounds(5, 5, 30, 15);
    Button button{*form, "Save"};
    button.setBounds(200, 10, 60, 25);
    Image image{*form};
    image.setBounds(300, 10, 40, 40);
    Bevel bevel{*form};
    bevel.setBounds(400, 10, 40, 40);
    std::vector<std::string> clicked;
    label.OnClick = [&] { clicked.push_back("label"); };
    panel.OnClick = [&] { clicked.push_back("panel"); };
    inPanel.OnClick = [&] { clicked.push_back("inPanel"); };
    button.OnClick = [&] { clicked.push_back("button"); };
    image.OnClick = [&] { clicked.push_back("image"); };

    struct Case { int x, y; MouseButton b; };
    // The label and the button are clicked left and right, the inner label with the middle button.
    // Each of these must run OnClick, so which mouse button is pressed makes no difference to
    // where a click goes.
    const Case cases[] = {{20, 15, MouseButton::Left}, {20, 15, MouseButton::Right}, {160, 50, MouseButton::Left},
                          {110, 18, MouseButton::Middle}, {220, 20, MouseButton::Left}, {220, 20, MouseButton::Right},
                          {310, 20, MouseButton::Left}, {410, 20, MouseButton::Left}};
    for (const Case& c : cases)
        simulate::clickAt(*form, c.x, c.y, c.b);
    // The bevel is a frame only: its click belongs to the form beneath.
    ASSERT_EQ(formClicks.size(), 1u) << "only the bevel's click reaches the form";
    // The recorded point is in the form's own coordinates, although the bevel that lies there
    // starts at 400,10.
    EXPECT_EQ(formClicks[0], (std::pair<int, int>{410, 20}));
    formClicks.clear();
    // The other seven clicks appear in the order they were made. The click on inPanel gives one
    // entry and no second "panel", so a click on a child does not also run its parent's handler.
    EXPECT_EQ(clicked, (std::vector<std::string>{"label", "label", "panel", "inPanel", "button", "button", "image"}));
    // Hidden, the label lets the click through to the form.
    label.hide();
    simulate::clickAt(*form, 20, 15);
    ASSERT_EQ(formClicks.size(), 1u);
    EXPECT_EQ(formClicks[0], (std::pair<int, int>{20, 15}));
}

TEST_F(ControlsTest, AHiddenBoxTakesNoTyping)
{
    Edit box{*form};
    box.setBounds(10, 10, 80, 20);
    // Keys are sent to the form and land in the control that has the focus, so the box must be
    // clicked before it can take the typing.
    simulate::clickAt(*form, 20, 20);
    simulate::typeText(*form, "Bob");
    ASSERT_EQ(box.text(), "Bob");
    box.hide();  // no other control could take the focus
    simulate::typeText(*form, "xyz");
    EXPECT_EQ(box.text(), "Bob");
}

// A frame or label made after a button, slider or panel lies beneath it, as
// on Windows: clicks where they overlap reach the windowed control. Among
// themselves, the later frame or label stays on top.
TEST_F(ControlsTest, FramesAndLabelsLieBeneathEveryWindowedControl)
{
    // The button, the slider and the panel are made before the bevel and the labels. If creation
    // order alone decided the stacking, the frame and the labels would cover them and take their
    // clicks.
    Button button{*form, "20"};
    button.setBounds(10, 10, 40, 20);
    TrackBar slider{*form};
    slider.setBounds(60, 10, 100, 30);
    Panel panel{*form};
    panel.setBounds(170, 10, 50, 50);
    Bevel bevel{*form};
    bevel.setBounds(0, 0, 240, 70);
    Label label{*form, "over"};
    label.setAutoSize(false);
    label.setBounds(0, 5, 240, 30);
    Label later{*form, "later"};
    later.setAutoSize(false);
    later.setBounds(0, 50, 40, 20);
    Button made{*form, "made after"};   // a windowed control made last still sits above
    made.setBounds(100, 45, 40, 20);
    std::vector<std::string> clicked;
    button.OnClick = [&] { clicked.push_back("button"); };
    panel.OnClick = [&] { clicked.push_back("panel"); };
    label.OnClick = [&] { clicked.push_back("label"); };
    later.OnClick = [&] { clicked.push_back("later"); };
    made.OnClick = [&] { clicked.push_back("made"); };
    int moves = 0;
    // The slider has no entry in the list of clicks: a click that reaches it is recognised by its
    // position changing.
    slider.OnChange = [&] { ++moves; };

    simulate::clickAt(*form, 20, 15);    // button under the label and the bevel
    simulate::clickAt(*form, 190, 20);   // panel
    simulate::clickAt(*form, 150, 20);   // the slider's right end: it moves
    // x = 55 lies in the gap between the button, which ends at 50, and the slider, which starts at
    // 60.
    simulate::clickAt(*form, 55, 20);    // only the label
    // The wide label ends at y = 35, so at 10,55 only the bevel and the later label overlap.
    simulate::clickAt(*form, 10, 55);    // the later label over the bevel
    simulate::clickAt(*form, 110, 55);
    EXPECT_EQ(clicked, (std::vector<std::string>{"button", "panel", "label", "later", "made"}));
    EXPECT_GT(moves, 0);
    // The bevel covers all the clicked points, but each of them also has a control that takes
    // clicks, so nothing is left for the form.
    EXPECT_TRUE(formClicks.empty());
}

TEST_F(ControlsTest, WindowedControlsStandOverLabelsPicturesAndShapesCreatedAfterThem)
{
    Panel panel{*form};
    panel.setBounds(10, 10, 100, 60);
    panel.setColour(colours::cream);
    Button button{*form, "OK"};
    button.setBounds(150, 10, 60, 30);
    Label label{*form, "Send e-mail"};
    label.setAutoSize(false);
    label.setColour(colours::red);
    label.setBounds(0, 0, 300, 90);
    Image image{*form};
    image.setBounds(140, 0, 40, 40);
    Label inside{panel, "Line"};
    inside.setAutoSize(false);
    inside.setBounds(5, 5, 30, 15);
    std::vector<std::string> clicked;
    panel.OnClick = [&] { clicked.push_back("panel"); };
    button.OnClick = [&] { clicked.push_back("button"); };
    label.OnClick = [&] { clicked.push_back("label"); };
    image.OnClick = [&] { clicked.push_back("image"); };
    inside.OnClick = [&] { clicked.push_back("inside"); };
    processEvents();

    // Each point has a rival. At 60,50 the panel lies under the wide label, at 160,20 the button
    // lies under both that label and the image, and at 20,20 the label inside the panel competes
    // with the panel and the wide label. Only 250,80 belongs to the wide label alone. An "image"
    // entry would mean the picture had covered the button.
    for (auto [x, y] : {std::pair{60, 50}, std::pair{160, 20}, std::pair{250, 80}, std::pair{20, 20}})
        simulate::clickAt(*form, x, y);
    EXPECT_EQ(clicked, (std::vector<std::string>{"panel", "button", "label", "inside"}));
    // The stacking must hold for drawing as well as for clicks: the panel's cream shows where the
    // red label overlaps it.
    EXPECT_EQ(simulate::screenPixel(*form, 60, 50), colours::cream);
    EXPECT_EQ(simulate::screenPixel(*form, 250, 80), colours::red);
}

TEST_F(ControlsTest, TrackBarChangeRunsWhenThePositionMovesAndOnlyThen)
{
    TrackBar slider{*form};
    std::vector<int> seen;
    // The handler reads the position back from the slider, so the log also proves that the new
    // value is stored before OnChange runs.
    slider.OnChange = [&] { seen.push_back(slider.position()); };
    struct Step { const char* what; int a, b; std::vector<int> expect; };
    // The steps build on each other, because one slider goes through them all and each expectation
    // depends on the position and limits left by the step before. For example, 4 lies below the
    // new minimum of 40 and becomes 40; later the maximum of 50 pulls 100 down to 50. A new step
    // in the middle can change what the later ones should expect. Only "range" uses b.
    const Step steps[] = {
        {"position", 4, 0, {4}},
        {"position", 4, 0, {}},             // already there
        {"range", 40, 3960, {40}},          // the new minimum moves it
        {"position", 100, 0, {100}},
        {"maximum", 50, 0, {50}},           // the new maximum moves it
        {"minimum", 10, 0, {}},             // still inside: no change
        {"position", 9999, 0, {}},          // clamped to the 50 it has
        {"position", 45, 0, {45}},
        {"position", 9999, 0, {50}},        // clamped
        {"position", 50, 0, {}},
        {"minimum", 60, 0, {60}},           // minimum above the maximum moves both
    };
    for (const Step& s : steps) {
        seen.clear();
        const std::string what = s.what;
        // A word that is not one of the first three counts as "minimum", so a misspelt step would
        // set the minimum without complaint.
        if (what == "position") slider.setPosition(s.a);
        else if (what == "range") slider.setRange(s.a, s.b);
        else if (what == "maximum") slider.setMaximum(s.a);
        else slider.setMinimum(s.a);
        EXPECT_EQ(seen, s.expect) << what << " " << s.a;
    }
    // The last step asked for a minimum of 60 while the maximum was 50. The maximum gave way and
    // the position followed, which leaves a range of the single value 60.
    EXPECT_EQ(slider.minimum(), 60);
    EXPECT_EQ(slider.maximum(), 60);
}

TEST_F(ControlsTest, TrackBarChangeSetFromAHandlerRunsInsideIt)
{
    TrackBar slider{*form};
    std::vector<std::string> order;
    slider.OnChange = [&] { order.push_back("change " + std::to_string(slider.position())); };
    // This takes the place of the fixture's click recorder for this test.
    form->OnMouseDown = [&](MouseButton, unsigned, int, int) {
        order.push_back("click");
        slider.setPosition(7);
        order.push_back("after set");
    };
    // The slider is moved away from 10,10 so that the click reaches the form and not the slider.
    slider.setBounds(500, 500, 100, 20);
    simulate::clickAt(*form, 10, 10);
    // "change 7" stands between the other two entries because setPosition calls OnChange before it
    // returns. A change queued for the event loop would come after "after set".
    EXPECT_EQ(order, (std::vector<std::string>{"click", "change 7", "after set"}));
}

TEST_F(ControlsTest, EditChangeAndRadioButtonsBehaveAsOnWindows)
{
    Edit name{*form, "Guest"};
    std::vector<std::string> texts;
    // The handler is attached after construction, so the starting text is not logged. Setting the
    // same text again is silent too, which leaves one entry.
    name.OnChange = [&] { texts.push_back(name.text()); };
    name.setText("Guest");
    name.setText("Maximilian");
    EXPECT_EQ(texts, (std::vector<std::string>{"Maximilian"}));

    RadioButton on{*form, "On"}, off{*form, "Off"};
    on.setBounds(10, 100, 40, 17);
    off.setBounds(60, 100, 40, 17);
    int onClicks = 0, offClicks = 0;
    on.OnClick = [&] { ++onClicks; };
    off.OnClick = [&] { ++offClicks; };
    // Checking a radio button from code runs its OnClick just as a mouse click does.
    off.setChecked(true);
    EXPECT_EQ(offClicks, 1);
    simulate::clickAt(*form, 15, 108);
    EXPECT_TRUE(on.checked());
    EXPECT_FALSE(off.checked());
    EXPECT_EQ(onClicks, 1);
    simulate::clickAt(*form, 15, 108);   // already checked: nothing runs
    EXPECT_EQ(onClicks, 1);
    EXPECT_TRUE(formClicks.empty());
}

TEST_F(ControlsTest, HidingOrShowingAControlOverTheCanvasAsksForOneRepaint)
{
    int paints = 0;
    form->OnPaint = [&] { ++paints; };
    Label label{*form, "x"};
    processEvents();
    // Paints caused by showing the form and making the label are dropped here, so the counts below
    // belong to hide and show alone.
    paints = 0;
    label.hide();
    // The label is already hidden, so this second call must not ask for another repaint.
    label.hide();
    processEvents();
    EXPECT_EQ(paints, 1);
    label.setCaption("x");   // unchanged: nothing
    label.setLeft(label.left());
    processEvents();
    EXPECT_EQ(paints, 1);
    label.show();
    processEvents();
    EXPECT_EQ(paints, 2);
    ListBox list{*form};
    list.setItems({"1  Pilot   4000", "2  Werner  3900"});
    EXPECT_EQ(list.items().size(), 2u);
}

TEST_F(ControlsTest, ControlsShowOverTheCanvasInTheirOwnOrTheirParentsColour)
{
    // The form's colour is set before the canvas is filled with red. Bare canvas is then red, and
    // green can only come from a control that takes its parent's colour.
    form->setColour(colours::green);
    Canvas& canvas = form->canvas();
    canvas.setBrushColour(colours::red);
    canvas.fillRect({0, 0, canvas.width(), canvas.height()});
    // The captions are blanks, so no letter can cover a pixel that is sampled below.
    Label opaque{*form, "   "};
    opaque.setAutoSize(false);
    opaque.setBounds(10, 10, 40, 20);
    Label clear{*form, "   "};
    clear.setAutoSize(false);
    clear.setTransparent(true);
    clear.setBounds(60, 10, 40, 20);
    Panel panel{*form};
    // Without bevels the panel is plain cream, so no edge line can disturb the samples.
    panel.setBevels(BevelCut::None, BevelCut::None);
    panel.setColour(colours::cream);
    panel.setBounds(110, 10, 60, 40);
    Label inPanel{panel, "  "};
    inPanel.setAutoSize(false);
    inPanel.setBounds(5, 5, 20, 10);
    Shape frame{*form};
    frame.setBrushColour(colours::yellow);
    frame.setBounds(200, 10, 30, 30);
    processEvents();
    struct Case { int x, y; Colour expect; const char* what; };
    const Case cases[] = {{30, 20, colours::green, "opaque label: the form's colour"},
                          {80, 20, colours::red, "transparent label: the canvas"},
                          {160, 40, colours::cream, "panel"},
                          {118, 18, colours::cream, "label in a panel: the panel's colour"},
                          {215, 25, colours::yellow, "shape"},
                          {300, 300, colours::red, "bare canvas"}};
    for (const Case& c : cases)
        EXPECT_EQ(simulate::screenPixel(*form, c.x, c.y).value(), c.expect.value()) << c.what;
}

TEST_F(ControlsTest, ErrorsInControlAndMenuHandlersEndThereAndShowTheirMessage)
{
    Button button{*form, "Restore"};
    button.setBounds(10, 10, 60, 25);
    Menu menu{*form};
    MenuItem help{menu, "Help"};
    MenuItem about{help, "About", "F1"};
    form->setMenu(&menu);
    Edit edit{*form};
    edit.setBounds(300, 300, 100, 19);
    // Errors are raised along three routes: a mouse click, a menu shortcut, and a setter called
    // straight from the test. The menu handler throws an ordinary standard exception, so the
    // boundary must stop more than LibraryError.
    button.OnClick = [] { throw LibraryError("Cannot open file \"knp11e.bmp\""); };
    about.OnClick = [] { throw std::runtime_error("no page"); };
    edit.OnChange = [] { throw LibraryError("bad name"); };
    simulate::clickAt(*form, 20, 20);
    simulate::pressKey(*form, "F1");
    edit.setText("x");
    std::vector<std::string> shown;
    for (const LogEntry& e : hooks().entries(LogKind::MessageBox))
        shown.push_back(e.name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Cannot open file \"knp11e.bmp\"", "no page", "bad name"}));
    // The text was stored before OnChange threw and is not rolled back. The mark that a handler is
    // running must also be cleared when the handler leaves by an exception.
    EXPECT_EQ(edit.text(), "x");
    EXPECT_FALSE(insideHandler());
}

// A default button answers Enter pressed anywhere in its window, also with
// the typing in an edit box, as long as it is shown and enabled; nothing
// else answers it.
TEST_F(ControlsTest, DefaultButtonAnswersEnterWhileItIsShownAndEnabled)
{
    Panel panel{*form};
    panel.setBounds(50, 50, 200, 100);
    // The default button sits inside a panel, so that hiding only its parent can be tested as
    // well.
    Button ok{panel, "OK"};
    ok.setBounds(10, 10, 60, 25);
    Button other{*form, "Other"};
    other.setBounds(300, 10, 60, 25);
    Edit edit{*form};
    edit.setBounds(300, 300, 100, 19);
    int okClicks = 0, otherClicks = 0;
    ok.OnClick = [&] { ++okClicks; };
    other.OnClick = [&] { ++otherClicks; };
    processEvents();

    simulate::pressKey(*form, "Return");
    EXPECT_EQ(okClicks, 0) << "not a default button yet";
    ok.setDefault(true);
    EXPECT_TRUE(ok.isDefault());
    // The cases run in order on the same controls, and each one undoes what the one before did:
    // the panel is hidden, then shown again with the button disabled, then the button is enabled
    // but no longer the default. The click at 320,305 lands in the edit box.
    const struct { const char* key; std::function<void()> before; int clicks; const char* what; } cases[] = {
        {"Return", [] {}, 1, "Return"},
        {"Enter", [] {}, 1, "the keypad's Enter"},
        {"Shift+Return", [] {}, 0, "with Shift"},
        {"Return", [&] { simulate::clickAt(*form, 320, 305); }, 1, "with the focus in an edit box"},
        {"Return", [&] { panel.hide(); }, 0, "its panel hidden"},
        {"Return", [&] { panel.show(); ok.setEnabled(false); }, 0, "disabled"},
        {"Return", [&] { ok.setEnabled(true); ok.setDefault(false); }, 0, "no longer the default"},
    };
    for (const auto& c : cases) {
        c.before();
        processEvents();
        const int before = okClicks;
        simulate::pressKey(*form, c.key);
        // okClicks runs on through all cases, so each case compares only the difference made by
        // its own key press.
        EXPECT_EQ(okClicks - before, c.clicks) << c.what;
    }
    EXPECT_EQ(otherClicks, 0);
}

// The border width is the band of the panel's colour between its outer
// and its inner bevel.
TEST_F(ControlsTest, PanelBorderWidthPutsTheInnerBevelThatFarIn)
{
    Panel panel{*form};
    // With no outer bevel, the only pixels that are not cream belong to the inner one, which makes
    // its place easy to find.
    panel.setBevels(BevelCut::None, BevelCut::Lowered);
    panel.setColour(colours::cream);
    panel.setBounds(100, 100, 80, 60);
    processEvents();
    EXPECT_NE(simulate::screenPixel(*form, 101, 101).value(), colours::cream.value()) << "the inner bevel at once";
    panel.setBorderWidth(8);
    EXPECT_EQ(panel.borderWidth(), 8);
    processEvents();
    for (int in : {1, 5, 8})
        EXPECT_EQ(simulate::screenPixel(*form, 100 + in, 100 + in).value(), colours::cream.value()) << in;
    // The bevel was found at 101 with no border width, so a width of 8 moves it to 109, and 108 is
    // the last cream pixel before it.
    EXPECT_NE(simulate::screenPixel(*form, 109, 109).value(), colours::cream.value()) << "the inner bevel 8 further in";
    // The panel's last pixel is 179,159. This point is 10 in from it, on the bevel, while 172,152
    // is 7 in and so within the band of 8.
    EXPECT_NE(simulate::screenPixel(*form, 169, 149).value(), colours::cream.value()) << "its far corner";
    EXPECT_EQ(simulate::screenPixel(*form, 172, 152).value(), colours::cream.value()) << "the band beyond it";
}
