#pragma once

#include <QString>

class QAction;
class QMainWindow;

// The window's own action for the item with that caption in its menu with that title, as a person finds it in the
// window's menu bar; null when there is none.
QAction* MenuAction(const QMainWindow* window, const QString& menuTitle, const QString& itemText);
