#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

// A screen in the framework's coordinates, where the main screen's top-left corner is 0,0.
class Screen
{
public:
    Screen(Integer left, Integer top, Integer availableWidth, Integer availableHeight)
        : m_left(left)
        , m_top(top)
        , m_availableWidth(availableWidth)
        , m_availableHeight(availableHeight)
    { }
    Integer Left() const { return m_left; }
    Integer Top() const { return m_top; }
    Integer AvailableWidth() const { return m_availableWidth; }
    Integer AvailableHeight() const { return m_availableHeight; }

private:
    Integer m_left;
    Integer m_top;
    Integer m_availableWidth;
    Integer m_availableHeight;
};

// Screen 0 is the main (primary) screen; screen 1 the other one when there are exactly two. Nil for any other.
std::shared_ptr<Screen> getScreen(Integer index);
Integer getScreenCount();

} // namespace platform
