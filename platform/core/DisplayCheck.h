#pragma once

#include <string>
#include <string_view>

// Inside the framework core only: the platform that the program runs on, and whether its display can be reached.
namespace platform::detail {

// What QT_QPA_PLATFORM's value names. The program draws on X and nothing else: it asks Qt for xcb where the value
// names another platform ("wayland" set by a desktop for every program, a list, a name that is no platform), and an
// X display that is open must serve it. An xcb of the user's own keeps its options, and the platforms that tests run
// the program on in place of an X display are kept.
enum class PlatformSetting
{
    Test, // offscreen or minimal, with or without options
    Xcb, // xcb, with or without options
    Other, // anything else, none included
};
PlatformSetting PlatformNamed(std::string_view setting);

// The same for the QT_QPA_PLATFORM of this process.
PlatformSetting PlatformSettingOfThisProcess();

// Empty when the display can be reached; else the one line that tells the user why the program cannot start and
// what to do. On xcb, Qt would abort without the X display that DISPLAY names, with advice to reinstall that does not
// apply. The tests' platforms need none.
std::string UnreachableDisplay();

} // namespace platform::detail
