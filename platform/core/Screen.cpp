#include "platform/core/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

// The second screen is only meaningful when there are exactly two: with three or more, which one is "second"
// is not defined, so there is none.
QScreen* QtScreen(Integer index)
{
    if (!qGuiApp)
        return nullptr;
    QScreen* const primary = QGuiApplication::primaryScreen();
    if (index == 0)
        return primary;
    const auto screens = QGuiApplication::screens();
    if (index != 1 || screens.size() != 2)
        return nullptr;
    return screens.at(0) == primary ? screens.at(1) : screens.at(0);
}

} // namespace

std::shared_ptr<Screen> getScreen(Integer index)
{
    const QScreen* const screen = QtScreen(index);
    if (!screen)
        return nullptr;
    // Qt's virtual desktop may begin anywhere; the framework's coordinates start at the main screen's corner.
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    const QPoint topLeft = screen->geometry().topLeft() - origin;
    const QSize available = screen->availableGeometry().size();
    return std::make_shared<Screen>(topLeft.x(), topLeft.y(), available.width(), available.height());
}

Integer getScreenCount()
{
    return qGuiApp ? static_cast<Integer>(QGuiApplication::screens().size()) : 0;
}

} // namespace platform
