#pragma once

#include <string>
#include <string_view>

// Inside the framework core only: the platform that the program runs on, and whether its display can be reached.
namespace platform::detail {

// Whether QT_QPA_PLATFORM's value names one of the platforms that tests run the program on in place of an X display:
// offscreen or minimal, with or without its options. The program asks Qt for xcb in every other case, whatever the
// value says ("wayland" set by a desktop for every program, a list, a name that is no platform): it draws on X and
// nothing else, and an X display that is open must serve it.
bool NamesTestPlatform(std::string_view setting);

// The same for the QT_QPA_PLATFORM of this process.
bool RunsOnTestPlatform();

// Empty when the display can be reached; else the one line that tells the user why the program cannot start and
// what to do. On xcb, Qt would abort without the X display that DISPLAY names, with advice to reinstall that does not
// apply. The tests' platforms need none.
std::string UnreachableDisplay();

} // namespace platform::detail
