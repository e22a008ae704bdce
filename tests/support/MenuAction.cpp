/*
 * Scans the menu bar's top-level actions for one with exactly that text that carries a menu, then
 * that menu's direct items; the first exact match wins.
 */
#include "tests/support/MenuAction.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QAction* MenuAction(const QMainWindow* window, const QString& menuTitle, const QString& itemText)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() != menuTitle || !menu->menu())
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == itemText)
                return item;
        }
    }
    return nullptr;
}
