// Menu bars and items. Shortcuts are matched by the form against the menu
// in place only, so a menu that is swapped out answers none.
#include "platform/application.h"
#include "platform/detail/menu_impl.h"
#include <algorithm>

namespace platform {

// The shortcut is only shown, as the text after the tab; the action is given no Qt shortcut, so Qt
// does not act on the key. setTitle also writes the text of the menu's action, so setText must
// follow it or the shortcut text would be lost. A caption of "-" makes a separator line.
void MenuItem::Impl::refreshText()
{
    QString text = QString::fromStdString(caption);
    if (!shortcut.empty())
        text += "\t" + QString::fromStdString(shortcut);
    if (submenu)
        submenu->setTitle(QString::fromStdString(caption));
    action->setText(text);
    action->setSeparator(caption == "-");
}

// Turns a plain item into a submenu when its first child is added. The QMenu has no Qt parent; the
// item's destructor deletes it.
QMenu* MenuItem::Impl::ensureSubmenu()
{
    if (!submenu) {
        submenu = new QMenu(QString::fromStdString(caption));
        action->setMenu(submenu);
    }
    return submenu;
}

// Searches depth first and returns the first match. A disabled or hidden item shuts off its whole
// branch: with "Game" disabled, the "Quit" item below it no longer answers F10.
MenuItem* MenuItem::Impl::findShortcut(QKeyCombination k)
{
    if (!enabled || !visible)
        return nullptr;
    if (hasKey && key == k)
        return self;
    for (MenuItem* c : children)
        if (MenuItem* found = c->impl().findShortcut(k))
            return found;
    return nullptr;
}

namespace {
void initItem(MenuItem::Impl& d, MenuItem* self, std::string caption, std::string shortcut)
{
    d.self = self;
    d.caption = std::move(caption);
    d.shortcut = std::move(shortcut);
    if (!d.shortcut.empty()) {
        QKeySequence seq(QString::fromStdString(d.shortcut));
        if (!seq.isEmpty()) {
            // Only the first key combination of a sequence is kept and matched. A text that yields
            // an empty sequence leaves hasKey false, though it is still shown beside the caption.
            d.key = seq[0];
            d.hasKey = true;
        }
    }
}
} // namespace

MenuItem::MenuItem(Menu& menuBar, std::string caption, std::string shortcut) : impl_(std::make_unique<Impl>())
{
    // Qt needs its application object before a widget such as QMenu is created, so this comes
    // first.
    startApplication();
    initItem(*impl_, this, std::move(caption), std::move(shortcut));
    impl_->bar = &menuBar;
    impl_->topLevel = true;
    impl_->submenu = new QMenu(QString::fromStdString(impl_->caption));
    impl_->action = impl_->submenu->menuAction();
    impl_->refreshText();
    QObject::connect(impl_->action, &QAction::triggered, [this] { click(); });
    menuBar.impl().top.push_back(this);
    // A menu already in place gets the new entry at once; otherwise attach adds it later from the
    // top list.
    if (menuBar.impl().attachedTo)
        menuBar.impl().attachedTo->addAction(impl_->action);
}

MenuItem::MenuItem(MenuItem& parent, std::string caption, std::string shortcut) : impl_(std::make_unique<Impl>())
{
    initItem(*impl_, this, std::move(caption), std::move(shortcut));
    impl_->parent = &parent;
    QMenu* into = parent.impl().ensureSubmenu();
    impl_->action = new QAction(into);
    impl_->refreshText();
    QObject::connect(impl_->action, &QAction::triggered, [this] {
        // Tested at each trigger and not at construction, since children may be added later and
        // turn this item into a submenu.
        if (!impl_->submenu)
            click();
    });
    into->addAction(impl_->action);
    parent.impl().children.push_back(this);
}

MenuItem::~MenuItem()
{
    // Children that outlive this item must not reach for its list of children in their own
    // destructors, so their parent pointer is cleared.
    for (MenuItem* c : impl_->children)
        c->impl().parent = nullptr;
    if (impl_->parent) {
        auto& sib = impl_->parent->impl().children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    if (impl_->topLevel) {
        if (impl_->bar) {
            auto& top = impl_->bar->impl().top;
            top.erase(std::remove(top.begin(), top.end(), this), top.end());
        }
        delete impl_->submenu;   // owns its menu action
    } else {
        delete impl_->submenu;
        delete impl_->action;
    }
}

const std::string& MenuItem::caption() const { return impl_->caption; }
void MenuItem::setCaption(const std::string& c)
{
    if (c == impl_->caption)
        return;
    impl_->caption = c;
    impl_->refreshText();
}
const std::string& MenuItem::shortcut() const { return impl_->shortcut; }
bool MenuItem::enabled() const { return impl_->enabled; }
void MenuItem::setEnabled(bool e)
{
    if (e == impl_->enabled)
        return;
    impl_->enabled = e;
    impl_->action->setEnabled(e);
}
bool MenuItem::checked() const { return impl_->checked; }
void MenuItem::setChecked(bool c)
{
    if (c == impl_->checked)
        return;
    impl_->checked = c;
    // An action has to be checkable to show a check. It becomes so at the first change, so items
    // that are never checked stay plain.
    impl_->action->setCheckable(true);
    impl_->action->setChecked(c);
}
bool MenuItem::visible() const { return impl_->visible; }
void MenuItem::setVisible(bool v)
{
    if (v == impl_->visible)
        return;
    impl_->visible = v;
    impl_->action->setVisible(v);
}

// Menu choices and calls from the program both end here. A disabled item does nothing; visibility
// is not tested.
void MenuItem::click()
{
    if (!impl_->enabled)
        return;
    runHandler([this] { if (OnClick) OnClick(); });
}

// Remembers the bar so that top-level items created afterwards can add themselves.
void Menu::Impl::attach(QMenuBar* bar)
{
    attachedTo = bar;
    for (MenuItem* item : top)
        bar->addAction(item->impl().action);
}

MenuItem* Menu::Impl::findShortcut(QKeyCombination k)
{
    for (MenuItem* item : top)
        if (MenuItem* found = item->impl().findShortcut(k))
            return found;
    return nullptr;
}

Menu::Menu(Form& owner) : impl_(std::make_unique<Impl>()) { impl_->owner = &owner; }

// Leaves the form alone if another menu is in place there. Items that outlive the menu get a null
// bar, so their destructors skip its top list.
Menu::~Menu()
{
    if (impl_->owner && impl_->owner->menu() == this)
        impl_->owner->setMenu(nullptr);
    for (MenuItem* item : impl_->top)
        item->impl().bar = nullptr;
}

Form& Menu::owner() { return *impl_->owner; }

// The text is parsed by QKeySequence just as the items' shortcuts are, so the comparison is
// between key combinations, not spellings. Text that gives no key returns null.
MenuItem* Menu::findShortcut(const std::string& key)
{
    QKeySequence seq(QString::fromStdString(key));
    return seq.isEmpty() ? nullptr : impl_->findShortcut(seq[0]);
}

} // namespace platform
