// "About..." and "Check Now": each shows one window of its kind at most, brought to the front when chosen again,
// and a fresh one once it has been closed.
#include "app/App.h"
#include "tests/gui/info/InfoFixture.h"

#include <QLabel>
#include <QTest>

namespace {

using InfoCommands = InfoWindowsTest;

// For About and Check Now, the first choice opens the window. Choosing again must bring the same
// window back from minimised, with one such window visible. After the user's close the registry no
// longer holds it, and the next choice builds a new window whose version label reads the app's
// LongVersion.
TEST_F(InfoCommands, EachCommandLeavesOneWindowInFrontAndAfterClosingBuildsAFreshOne)
{
    const struct
    {
        const char* item;
        const char* className;
        const char* title;
        const char* versionLabel;
    } commands[] = {
        { "HelpAbout", "AboutBox.AboutBox", "About...", "StaticText4" },
        { "CheckforUpdateCheckNow", "selfTest.selfTest", "Self Test", "StaticText2" },
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        const auto first = platform::RuntimeGetImplicitWindow(c.className);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first->NativeWindow()));
        // Minimised so that the second choice bringing it to the front can be observed.
        first->NativeWindow()->setWindowState(Qt::WindowMinimized);

        Choose(c.item);
        EXPECT_EQ(platform::RuntimeGetImplicitWindow(c.className), first) << "the open window is named again";
        EXPECT_EQ(OpenWindowsTitled(c.title), 1);
        EXPECT_FALSE(first->NativeWindow()->windowState() & Qt::WindowMinimized) << "it is brought to the front";

        first->NativeWindow()->close(); // the user's close button
        EXPECT_EQ(platform::RuntimeGetImplicitWindow(c.className), nullptr);
        Choose(c.item);
        const auto second = platform::RuntimeGetImplicitWindow(c.className);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_EQ(OpenWindowsTitled(c.title), 1);
        EXPECT_EQ(Widget<QLabel>(*second, c.versionLabel)->text().toStdString(), AppInstance()->LongVersion());
    }
    // Checked once, after both commands have been chosen, closed and chosen again.
    EXPECT_TRUE(urls.opened().isEmpty()) << "neither command opens a link";
}

} // namespace
