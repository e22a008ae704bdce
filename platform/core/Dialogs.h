#pragma once

#include "platform/core/Types.h"

namespace platform {

// A modal box with the text (shown as plain text) and one OK button; returns when it is dismissed. Without a
// QApplication the text goes to stderr instead.
void RuntimeMsgBox(const String& text);
void RuntimeBeep();

// The colour picker, modal, with the prompt as its title, starting at `color`. On confirm the chosen colour
// (alpha 0) is written into `color` and true returned; on cancel `color` is left as it was.
bool selectColor(Color& color, const String& prompt);

} // namespace platform
