#include "app/App.h"
#include "info/updateWindow.h"
#include "platform/core/Application.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// Reading the update manifest without a window or a socket: its elements, and the version test against the
// running version.

using platform::String;

namespace {

TEST(UpdateManifestTest, ReturnValueGivesTheFirstElementsContentUnchanged)
{
    struct Case
    {
        const char* name;
        String text;
        String element;
        String expected;
    };
    const Case cases[] = {
        { "found", "<x><CurrentVersion>1.2.3</CurrentVersion></x>", "CurrentVersion", "1.2.3" },
        { "first of two", "<CurrentVersion>2.0</CurrentVersion><CurrentVersion>3.0</CurrentVersion>", "CurrentVersion",
            "2.0" },
        { "empty element", "<Description></Description>", "Description", "" },
        { "lines and blanks kept, no entity decoding", "<Description> one\r\ntwo &amp;\rthree </Description>",
            "Description", " one\r\ntwo &amp;\rthree " },
        { "end tag before the start tag skipped", "</Free><Free>Yes</Free>", "Free", "Yes" },
        { "end tag missing", "<Free>Yes", "Free", "" },
        // With the start tag missing, the content runs from the character at the tag's length (6 for "<Free>").
        { "start tag missing", "abcdefghij</Free>", "Free", "fghij" },
        { "neither tag", "<html>Not Found</html>", "CurrentVersion", "" },
        { "tags are matched in their case", "<free>Yes</free>", "Free", "" },
        { "characters beyond ASCII counted as characters", "\xC3\xA9\xC3\xA9<Free>\xE2\x82\xAC</Free>", "Free",
            "\xE2\x82\xAC" },
        { "bytes that are not UTF-8 read as they are", "\xFF\xFE<Free>Y\xFF</Free>", "Free", "Y\xFF" },
        { "start tag missing beyond ASCII", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x</Free>", "Free",
            "\xC3\xA9x" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateWindow::returnValue(c.text, c.element), c.expected) << c.name;
}

String Version(int major, int minor, int bug)
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(bug);
}

TEST(UpdateManifestTest, VersionIsCurrentWhenItsFirstThreeFieldsEqualTheRunningVersionAsNumbers)
{
    platform::RuntimeRegisterAppObject(std::make_shared<App>());
    const auto app = AppInstance();
    const int major = app->MajorVersion();
    const int minor = app->MinorVersion();
    const int bug = app->BugVersion();
    struct Case
    {
        String version;
        bool current;
    };
    const Case cases[] = {
        { Version(major, minor, bug), true },
        { Version(major, minor, bug) + ".7", true }, // a fourth field is never read
        { "0" + std::to_string(major) + ".00" + std::to_string(minor) + "." + std::to_string(bug), true },
        { std::to_string(major) + "." + std::to_string(minor), bug == 0 }, // the missing field reads as 0
        { Version(major, minor, bug + 1), false },
        { Version(major, minor + 1, bug), false },
        { Version(major + 1, minor, bug), false },
        { Version(major - 1, 9, 9), false }, // lower counts as well as higher
        { std::to_string(major + 1), false },
        { std::to_string(major), minor == 0 && bug == 0 },
        { "garbage", false },
        { "", major == 0 && minor == 0 && bug == 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateWindow::IsCurrentVersion(c.version), c.current) << '"' << c.version << '"';
    platform::RuntimeRegisterAppObject(nullptr);
}

} // namespace
