/*
 * Table-driven tests of four static helpers of updateWindow: each test fills an array of cases and
 * checks every row with EXPECT_EQ, streaming its name or input so that a failure names the row.
 * Only the version test touches global state: it registers a new App, builds its expectations from
 * that App's three version numbers and registers nullptr at the end.
 */
#include "app/App.h"
#include "info/updateWindow.h"
#include "platform/core/Application.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// Reading the update manifest without a window or a socket: its elements, the version test against the running
// version, and what of the manifest's text the offer quotes and shows.

using platform::String;

namespace {

// The rows fix the lookup's edge rules: content comes back byte for byte up to the next end tag,
// an earlier stray end tag is passed over, a missing end tag gives empty, tags match in their
// case, and positions count characters, not bytes.
TEST(UpdateManifestTest, ReturnValueGivesTheFirstElementsContentUnchanged)
{
    struct Case
    {
        const char* name;
        String text;
        String element;
        String expected;
    };
    // In the last row, six two-byte é stand before x. The sixth character is the last é, so é and
    // x come back, just as "f", the sixth character of "abcdefghij", starts "fghij".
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

// Plain decimal joined by dots, so Version(2, 5, 0) is "2.5.0".
String Version(int major, int minor, int bug)
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(bug);
}

TEST(UpdateManifestTest, VersionIsCurrentWhenItsFirstThreeFieldsEqualTheRunningVersionAsNumbers)
{
    // A fresh App gives AppInstance something to return, and its numbers set every expectation
    // below.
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
    // With a running version of 2.5.0, "02.005.0" and "2.5" are current. "2" is not, since its
    // minor field reads 0, and the empty string would be current only at 0.0.0.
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
    // Undoes the registration so that later tests see no App; only EXPECT checks come before it,
    // so it runs even when a row fails.
    platform::RuntimeRegisterAppObject(nullptr);
}

// Empty for zero times; a two-byte piece gives twice as many bytes as characters.
String Repeated(const String& piece, int times)
{
    String text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The limit of 64 counts characters: 64 two-byte é pass while 65 digits fail. A no-break space and
// a lone invalid byte each pass as one visible character.
TEST(UpdateManifestTest, AVersionIsQuotedOnlyWhenItIsShortAndHoldsNothingThatActsOnTheText)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* name;
        String version;
        bool shown;
    };
    // The s suffix keeps the NUL inside the string; a plain literal would stop at it.
    const Case cases[] = {
        { "plain", "1.2.3", true },
        { "64 characters", String(64, '9'), true },
        { "64 characters beyond ASCII", Repeated("\xC3\xA9", 64), true },
        { "a byte that is not UTF-8 is seen as one", "1.0\xFF", true },
        { "empty", "", false },
        { "65 characters", String(65, '9'), false },
        { "NUL", "1.2\0.3"s, false },
        { "tab", "1.2\t", false },
        { "line feed", "1.2\n3", false },
        { "escape", "\x1B[2J1.0", false },
        { "DEL", "1.0\x7F", false },
        { "C1 control", "1.0\xC2\x85", false },
        { "right-to-left override", "1.0\xE2\x80\xAE", false },
        { "left-to-right mark",
            "\xE2\x80\x8E"
            "1.0",
            false },
        { "Arabic letter mark", "1.0\xD8\x9C", false },
        { "first strong isolate", "1.0\xE2\x81\xA8", false },
        { "pop directional isolate", "1.0\xE2\x81\xA9", false },
        // Unseen characters, and those that would break the offer's sentence into lines.
        { "line separator", "2.0\xE2\x80\xA8", false },
        { "paragraph separator", "2.0\xE2\x80\xA9", false },
        { "zero-width space", "2.0\xE2\x80\x8B", false },
        { "no-break space is seen", "1.0\xC2\xA0", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateWindow::IsShownVersion(c.version), c.shown) << c.name;
}

TEST(UpdateManifestTest, ADescriptionIsShownAsTextAndBounded)
{
    using namespace std::string_literals;
    // Each is one character of three bytes, so a cut text is 2,000 characters plus the ellipsis.
    const String replacement = "\xEF\xBF\xBD";
    const String ellipsis = "\xE2\x80\xA6";
    const auto lines = [](int count, const String& ending) {
        String text;
        for (int i = 1; i <= count; ++i)
            text += "line " + std::to_string(i) + ending;
        return text;
    };
    struct Case
    {
        const char* name;
        String description;
        String shown;
    };
    const Case cases[] = {
        { "plain text, tabs and line feeds kept", "Kinder\tto\nthe eyes.", "Kinder\tto\nthe eyes." },
        { "CR LF and a lone CR become line feeds", "a\r\nb\rc\n\rd", "a\nb\nc\n\nd" },
        { "controls, DEL and C1 controls seen", "a\0b\x1B[31mc\x7F\xC2\x9B"s,
            "a" + replacement + "b" + replacement + "[31mc" + replacement + replacement },
        { "bidirectional formatting seen",
            "\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE\xE2\x81\xA6"
            "\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
            Repeated(replacement, 12) },
        { "other characters beyond ASCII kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
            "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" },
        { "bytes that are not UTF-8 seen as the replacement", "a\xFF\xC3", "a" + replacement + replacement },
        { "2,000 characters whole", String(2000, 'x'), String(2000, 'x') },
        { "2,001 characters cut", String(2001, 'x'), String(2000, 'x') + ellipsis },
        { "characters counted, not bytes", Repeated("\xC3\xA9", 2001), Repeated("\xC3\xA9", 2000) + ellipsis },
        { "30 lines whole", lines(29, "\n") + "line 30", lines(29, "\n") + "line 30" },
        { "a line break ending the 30th line dropped", lines(30, "\n"), lines(29, "\n") + "line 30" },
        { "31 lines cut", lines(31, "\n"), lines(29, "\n") + "line 30" + ellipsis },
        { "line and paragraph separators become line feeds",
            "a\xE2\x80\xA8"
            "b\xE2\x80\xA9"
            "c",
            "a\nb\nc" },
        { "lines counted after CR LF", lines(31, "\r\n"), lines(29, "\n") + "line 30" + ellipsis },
        { "lines counted after line and paragraph separators", lines(31, "\xE2\x80\xA8"),
            lines(29, "\n") + "line 30" + ellipsis },
        { "empty", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateWindow::ShownDescription(c.description), c.shown) << c.name;
}

} // namespace
