#pragma once

#include <string>

// Inside the framework core only: whether the display that the program is about to use can be reached.
namespace platform::detail {

// Empty when it can; else the one line that tells the user why the program cannot start and what to do. Only Qt's
// xcb platform, the default here, needs the X display named by DISPLAY; Qt would abort without it, with advice to
// reinstall that does not apply. Another platform asked for in QT_QPA_PLATFORM (offscreen, say) needs none.
std::string UnreachableDisplay();

} // namespace platform::detail
