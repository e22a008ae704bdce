#pragma once

#include "platform/core/Types.h"

namespace platform {

// Hands the address to the desktop's default handler for its scheme (the mail program for "mailto:", the web
// browser for "http:") and returns at once. Nothing comes back: an address that cannot be opened is not reported.
void GlobalShowURL(const String& url);

} // namespace platform
