// Where the window's texts stand: every caption and line its controls show,
// the letters of a text the canvas wrote and the painted part of a picture,
// as boxes of client pixels, for tests of the layout at every window size.
#include "platform/bitmap.h"
#include "platform/detail/bitmap_data.h"
#include "platform/detail/qt_bridge.h"
#include "platform/form.h"
#include "platform/test_hooks.h"
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFrame>
#include <algorithm>
#include <map>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace platform::simulate {
namespace {

Rect toRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

Rect intersect(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

std::string trimmed(const QString& s) { return s.trimmed().toStdString(); }

// The boxes of a one-line text whose first character (blanks included)
// starts at x and whose line starts at top: its letters, and the advance its
// letters take across (what a control must give it not to cut it).
struct Boxes {
    Rect ink, advance;
};
Boxes boxesAt(const QFontMetrics& fm, const QString& text, int x, int top)
{
    int lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
    const QString letters = text.mid(lead);
    const QRect tight = fm.tightBoundingRect(letters);
    const int left = x + fm.horizontalAdvance(text.left(lead));
    const int baseline = top + fm.ascent();
    const Rect ink{left + tight.left(), baseline + tight.top(), left + tight.left() + tight.width(),
                   baseline + tight.top() + tight.height()};
    return {ink, {left, ink.top, left + fm.horizontalAdvance(letters.trimmed()), ink.bottom}};
}

// The visible part of the widget's parent chain up to the client area.
Rect holderOf(QWidget* w, QWidget* client)
{
    Rect holder{0, 0, client->width(), client->height()};
    for (QWidget* p = w->parentWidget(); p && p != client; p = p->parentWidget())
        holder = intersect(holder, toRect(QRect(p->mapTo(client, QPoint(0, 0)), p->size())));
    return holder;
}

// Windowed controls (panels, lists, buttons, edit boxes, sliders) stand over
// the labels, shapes and pictures of their parent.
bool windowed(QWidget* w)
{
    if (qobject_cast<QLabel*>(w)) return false;
    return qobject_cast<QFrame*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

bool meets(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether a windowed control stacked above the widget (or above one of its
// panels) hides the box.
bool hidden(QWidget* w, const Rect& box, QWidget* client)
{
    for (QWidget* n = w; n && n != client; n = n->parentWidget()) {
        QWidget* p = n->parentWidget();
        if (!p) break;
        const QObjectList& siblings = p->children();
        for (qsizetype i = siblings.indexOf(n) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (!above || !above->isVisible() || !windowed(above)) continue;
            if (meets(toRect(QRect(above->mapTo(client, QPoint(0, 0)), above->size())), box)) return true;
        }
    }
    return false;
}

void addListLines(QListWidget* list, QWidget* client, std::vector<ShownText>& out)
{
    QWidget* view = list->viewport();
    const Rect viewBox = toRect(QRect(view->mapTo(client, QPoint(0, 0)), view->size()));
    const QFontMetrics fm(list->font());
    // Item text starts after the style's focus-frame margin.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QRect row = list->visualItemRect(item);
        // A line the view shows only in part is scrolled to, not read.
        if (row.top() < 0 || row.bottom() >= view->height()) continue;
        const QString text = item->text();
        if (text.trimmed().isEmpty()) continue;
        const QPoint at = view->mapTo(client, row.topLeft());
        const int top = at.y() + (row.height() - fm.height()) / 2;
        const Boxes b = boxesAt(fm, text, at.x() + margin, top);
        out.push_back({trimmed(text), b.ink, b.advance, viewBox, holderOf(list, client)});
    }
}

} // namespace

std::vector<ShownText> shownTexts(Form& form)
{
    QWidget* client = form.clientWidget();
    std::vector<ShownText> out;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const Rect box = toRect(QRect(w->mapTo(client, QPoint(0, 0)), w->size()));
        const QFontMetrics fm(w->font());
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            addListLines(list, client, out);
            continue;
        }
        QString text;
        Boxes b;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.trimmed().isEmpty()) continue;
            if (label->wordWrap()) {
                const QRect r = fm.boundingRect(QRect(0, 0, w->width(), 10000),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                b.ink = {box.left + r.left(), box.top + r.top(), box.left + r.right() + 1, box.top + r.bottom() + 1};
                b.advance = b.ink;
            } else {
                b = boxesAt(fm, text, box.left, box.top);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            if (text.trimmed().isEmpty()) continue;
            // Push buttons centre their caption; radio buttons put it after the mark.
            const bool centred = button->inherits("QPushButton");
            const int advance = fm.horizontalAdvance(text);
            const QStyle* st = w->style();
            const int mark = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                             st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            const int x = centred ? box.left + (box.width() - advance) / 2 : box.left + mark;
            b = boxesAt(fm, text, std::max(box.left, x), box.top + (box.height() - fm.height()) / 2);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text();
            if (text.trimmed().isEmpty()) continue;
            b = boxesAt(fm, text, box.left + 2, box.top + (box.height() - fm.height()) / 2);
        } else {
            continue;
        }
        if (hidden(w, b.ink, client)) continue;
        out.push_back({trimmed(text), b.ink, b.advance, box, holderOf(w, client)});
    }
    return out;
}

Rect inkOf(const LogEntry& text)
{
    Font f;
    f.name = text.extra;
    f.pixelHeight = text.value;
    const QFontMetrics fm(detail::toQFont(f));
    return boxesAt(fm, QString::fromStdString(text.name), text.x, text.y).ink;
}

Rect paintedBoxOf(const LogEntry& picture)
{
    if (picture.kind == LogKind::Copy) return picture.dest;  // copies are opaque
    if (picture.kind != LogKind::Draw) return {};
    // The box of the pixels that are not teal, per file.
    static std::map<std::string, Rect> painted;
    auto it = painted.find(picture.name);
    if (it == painted.end()) {
        Rect box{0, 0, 0, 0};
        const Bitmap b = Bitmap::load(picture.name);
        if (const Bitmap::Data* d = b.data()) {
            bool any = false;
            for (int y = 0; y < b.height(); ++y)
                for (int i = d->rowStart[y]; i < d->rowStart[y + 1]; i += 2) {
                    const int from = d->runs[i], to = d->runs[i + 1];
                    if (from >= to) continue;
                    if (!any) box = {from, y, to, y + 1};
                    any = true;
                    box = {std::min(box.left, from), std::min(box.top, y), std::max(box.right, to), y + 1};
                }
        }
        it = painted.emplace(picture.name, box).first;
    }
    const Rect& r = it->second;
    return {picture.x + r.left, picture.y + r.top, picture.x + r.right, picture.y + r.bottom};
}

} // namespace platform::simulate
