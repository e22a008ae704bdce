/*
 * Checks that Application runs the handler bound to a menu item's exact name and passes on its
 * result, and that its version values match the build's project version.
 */
#include "platform/core/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(ApplicationMenuTest, AHandlerIsBoundToItsItemNameAndTheLastBindingWins)
{
    Application app;
    std::vector<std::string> ran;
    // Binding the same name a second time replaces the first handler, so only "second" runs.
    app._AddMenuHandler("HelpAbout", [&ran] {
        ran.push_back("first");
        return true;
    });
    app._AddMenuHandler("HelpAbout", [&ran] {
        ran.push_back("second");
        return true;
    });
    app._AddMenuHandler("FilePrintHelp", [&ran] {
        ran.push_back("print");
        // The handler runs, yet its false result is what RunMenuHandler reports.
        return false;
    });
    // A handler that rebinds its own name runs to its end.
    app._AddMenuHandler("HelpShowHelp", [&app, &ran] {
        app._AddMenuHandler("HelpShowHelp", [] { return false; });
        ran.push_back("rebinds");
        return true;
    });

    struct Case
    {
        std::string item;
        bool handled;
        std::vector<std::string> ran;
    };
    // The cases run in order on one application, so the second "HelpShowHelp" meets the handler
    // the first call bound. "File" and "helpabout" run nothing and give false, so names match
    // exactly, case included.
    const Case cases[] = {
        { "HelpAbout", true, { "second" } },
        { "FilePrintHelp", false, { "print" } },
        { "File", false, {} },
        { "helpabout", false, {} },
        { "HelpShowHelp", true, { "rebinds" } },
        { "HelpShowHelp", false, {} },
    };
    for (const auto& c : cases) {
        ran.clear();
        EXPECT_EQ(app.RunMenuHandler(c.item), c.handled) << c.item;
        EXPECT_EQ(ran, c.ran) << c.item;
    }
}

// The project's version, as CMake gives it to this test: the values are never typed a second time.
TEST(ApplicationMenuTest, VersionValuesComeFromTheProjectVersion)
{
    const Application app;
    EXPECT_EQ(app.LongVersion(), ORVANE_PROJECT_VERSION);
    EXPECT_EQ(app.ShortVersion(), ORVANE_PROJECT_VERSION);
    // The three numbers joined by dots, for instance 2, 4 and 1 giving "2.4.1", must spell the
    // project version.
    EXPECT_EQ(std::to_string(app.MajorVersion()) + "." + std::to_string(app.MinorVersion()) + "."
            + std::to_string(app.BugVersion()),
        ORVANE_PROJECT_VERSION);
}

} // namespace
