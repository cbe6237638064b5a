#pragma once
// Internal to the layer: menus on Qt actions.
#include "platform/form.h"
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace platform {

struct MenuItem::Impl {
    MenuItem* self = nullptr;
    Menu* bar = nullptr;          // the menu bar of a top-level menu
    bool topLevel = false;
    MenuItem* parent = nullptr;
    QMenu* submenu = nullptr;     // made when the first child is added (always for top level)
    QAction* action = nullptr;
    std::vector<MenuItem*> children;
    std::string caption, shortcut;
    QKeyCombination key;
    bool hasKey = false;
    bool enabled = true, checked = false, visible = true;

    void refreshText();
    QMenu* ensureSubmenu();
    MenuItem* findShortcut(QKeyCombination k);
};

struct Menu::Impl {
    Form* owner = nullptr;
    std::vector<MenuItem*> top;
    QMenuBar* attachedTo = nullptr;

    void attach(QMenuBar* bar);
    MenuItem* findShortcut(QKeyCombination k);
};

} // namespace platform
