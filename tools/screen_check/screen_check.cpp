// Shows the main window on a real display and, during a pause inside an
// event handler, draws a picture and text: run under Xvfb with a screenshot
// taken mid-wait (scripts/screen-check.sh), the screen must show both. Of the
// clicks made during the pause only the one on the kept strip (x 700 and
// more, as the game keeps its speed gauge) counts; clicks after it count.
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/test_hooks.h"
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    platform::startApplication(argc, argv);

    // A picture of our own: a card-like face with a teal corner that must
    // stay transparent.
    QImage card(66, 96, QImage::Format_RGB32);
    card.fill(QColor(255, 255, 255));
    QPainter p(&card);
    p.fillRect(0, 0, 12, 12, QColor(0, 128, 128));
    p.setPen(QColor(200, 0, 0));
    p.setFont(QFont("Liberation Serif", 30, QFont::Bold));
    p.drawText(card.rect(), Qt::AlignCenter, "A");
    p.end();
    card.save("screen_check_card.bmp", "BMP");

    platform::Form form;
    form.setCaption("Screen check");
    form.setColour(platform::colours::green);
    platform::Menu menu{form};
    platform::MenuItem game{menu, "Game"};
    platform::MenuItem quit{game, "Quit", "F10"};
    quit.OnClick = [] { platform::terminate(); };
    form.setMenu(&menu);
    form.setBounds(0, 0, 800, 592);

    form.OnActivate = [&form] {
        platform::Canvas& c = form.canvas();
        c.setBrushColour(platform::colours::green);
        c.fillRect({0, 0, c.width(), c.height()});
        c.draw(100, 100, platform::Bitmap::load("screen_check_card.bmp"));
        c.setFontName("Times New Roman");
        c.setFontSize(20);
        c.setFontColour(platform::colours::yellow);
        c.textOut(200, 120, "Drawn during the wait");
        std::printf("client %d x %d, outer %d x %d\n", form.clientWidth(), form.clientHeight(), form.width(), form.height());
        std::printf("waiting\n");
        std::fflush(stdout);
        platform::pauseFor(4000);   // the screenshot is taken now
        std::printf("wait over\n");
        std::fflush(stdout);
    };
    form.KeepsClickAfterWait = [](int x, int) { return x >= 700; };
    int clicks = 0;
    form.OnMouseDown = [&clicks](platform::MouseButton b, unsigned, int x, int y) {
        std::printf("click %d at %d,%d\n", int(b), x, y);
        std::fflush(stdout);
        if (++clicks == 2)
            platform::terminate();
    };
    form.show();
    return platform::runEventLoop();
}
