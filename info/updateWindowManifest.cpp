#include "app/App.h"
#include "info/updateWindow.h"
#include "platform/core/Runtime.h"

// Reading the update manifest: its elements, and the version it names against the running one.

using platform::Integer;
using platform::String;

String updateWindow::startTag(const String& name)
{
    return "<" + name + ">";
}

String updateWindow::endTag(const String& name)
{
    return "</" + name + ">";
}

// Positions count characters from 1. A missing start tag reads as found at 0, so the content then runs from the
// character at the start tag's length; a missing end tag gives a negative length, which reads as nothing.
String updateWindow::returnValue(const String& text, const String& name)
{
    const String start = startTag(name);
    const Integer p = platform::StringInStr(0, text, start);
    const Integer a = p + platform::StringDBCSLen(start);
    const Integer q = platform::StringInStr(a, text, endTag(name));
    return platform::StringDBCSMid3(text, a, q - a);
}

// Fields are compared as numbers ("01" is 1, a missing or non-numeric field is 0), each only while the ones
// before it matched; a fourth field is never read.
bool updateWindow::IsCurrentVersion(const String& newVersion)
{
    using Running = Integer (App::*)() const;
    constexpr Running kFields[] = { &App::MajorVersion, &App::MinorVersion, &App::BugVersion };
    Integer field = 1;
    for (const Running running : kFields) {
        const double have = platform::RuntimeCvtSInt32ToReal64((*AppInstance().*running)());
        if (have != platform::StringVal(platform::StringNthField(newVersion, ".", field++)))
            return false;
    }
    return true;
}
