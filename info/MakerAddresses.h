#pragma once

#include "platform/core/Types.h"

// Where the maker is reached: the e-mail address and the web site (the about box), the update manifest and the
// download (the update check). There is no public site: the defaults lie under a reserved domain that never
// resolves, set when building (ORVANE_MAKER_EMAIL, ORVANE_MAKER_WEBSITE). ORVANE_WEBSITE in the environment replaces
// the web site at run time, so that a mirror (or a test's own server) answers instead.
namespace MakerAddresses {

// "mailto:" followed by the maker's e-mail address.
platform::String EmailLink();
// Plain HTTP, a host and an optional port, no path: "http://www.orvane.example".
platform::String WebSite();
// The web site followed by "/Updates/orvane.xml".
platform::String ManifestAddress();
// The web site followed by the fixed path of the newest release.
platform::String DownloadAddress();

// Whether `address` is a web site as ORVANE_WEBSITE must give one: "http://", a host name or an IPv4 address, an
// optional port from 1 to 65535, and nothing after it but an optional "/".
bool IsWebSite(const platform::String& address);

// A refused ORVANE_WEBSITE value as the notice on stderr quotes it: on one line and harmless to a terminal, every
// byte that is not printable ASCII (controls, escapes, line breaks, anything beyond ASCII) written as \xNN and a
// backslash as \\, and no more than 200 characters of that, followed by "..." where it was cut.
platform::String Quoted(const platform::String& value);

} // namespace MakerAddresses
