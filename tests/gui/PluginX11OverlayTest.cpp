// Runs on a real X server (tests/support/with-xserver): with a compositor, and once without one (NoCompositor.*).
#include "X11TestClient.h"
#include "platform/plugin/Overlay.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// xcompmgr paints the bare root window (128,128,128); (127,0,0) at alpha 1/3 over it blends to (127,85,85).
const QColor Desktop(128, 128, 128);
const QColor Tinted(127, 85, 85);
// The same tint over a white window: 42 + 255 * 2/3 = 212.
const QColor TintedWhite(212, 170, 170);

void DrawTint(OverlayWindowMBS& overlay)
{
    const auto context = overlay.Context();
    ASSERT_NE(context, nullptr);
    const CGRectMBS whole = CGMakeRectMBS(0, 0, overlay.Width(), overlay.Height());
    context->ClearRect(whole);
    context->SetRGBFillColor(127 / 255.0, 0, 0, 85 / 255.0);
    context->FillRect(whole);
    context->Flush();
}

// Waits for the compositor to show the colour there, which takes a few of its frames.
::testing::AssertionResult ScreenShows(const X11TestClient& client, int x, int y, const QColor& expected)
{
    QColor seen;
    const bool shown = WaitUntil([&] {
        seen = client.RootPixel(x, y);
        return seen == expected;
    });
    if (shown)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " reads (" << seen.red() << "," << seen.green()
                                         << "," << seen.blue() << "), expected (" << expected.red() << ","
                                         << expected.green() << "," << expected.blue() << ")";
}

class X11Overlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under tests/support/with-xserver";
        ASSERT_TRUE(client.IsConnected());
    }
    X11TestClient client;
};

} // namespace

TEST_F(X11Overlay, TintsItsOwnPlaceOnlyWhileShownAndRedrawsWhenShownAgain)
{
    OverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(40, 30, 200, 100), 0);
    EXPECT_EQ(overlay.Width(), 200);
    EXPECT_EQ(overlay.Height(), 100);
    ProcessEventsFor(200ms);
    EXPECT_TRUE(ScreenShows(client, 100, 60, Desktop)) << "a created overlay stays hidden";

    overlay.Show();
    DrawTint(overlay);
    EXPECT_TRUE(ScreenShows(client, 100, 60, Tinted));
    EXPECT_TRUE(ScreenShows(client, 40, 30, Tinted));
    EXPECT_TRUE(ScreenShows(client, 239, 129, Tinted));
    EXPECT_TRUE(ScreenShows(client, 39, 60, Desktop));
    EXPECT_TRUE(ScreenShows(client, 240, 60, Desktop));
    EXPECT_TRUE(ScreenShows(client, 100, 130, Desktop));

    // Drawing again on the shown overlay leaves one layer of tint, not two.
    DrawTint(overlay);
    DrawTint(overlay);
    ProcessEventsFor(200ms);
    EXPECT_TRUE(ScreenShows(client, 100, 60, Tinted));

    overlay.Hide();
    EXPECT_TRUE(ScreenShows(client, 100, 60, Desktop));
    // Mapped again, the window's contents are new: the server asks for them (Expose), and the last drawing is
    // replayed without the program drawing again.
    overlay.Show();
    EXPECT_TRUE(ScreenShows(client, 100, 60, Tinted));
}

TEST_F(X11Overlay, DroppingTheOverlayTakesTheTintOffTheScreen)
{
    auto overlay = std::make_unique<OverlayWindowMBS>();
    ASSERT_EQ(overlay->Create(0, 0, 100, 100), 0);
    overlay->Show();
    DrawTint(*overlay);
    ASSERT_TRUE(ScreenShows(client, 50, 50, Tinted));
    const auto context = overlay->Context();
    overlay.reset();
    EXPECT_TRUE(ScreenShows(client, 50, 50, Desktop));
    // A context kept past its overlay draws nothing, and sends nothing the server would refuse.
    context->FillRect(CGMakeRectMBS(0, 0, 100, 100));
    context->Flush();
}

TEST_F(X11Overlay, ClicksPassThroughToTheWindowBelow)
{
    client.ShowClickTarget(300, 300, 100, 100);
    OverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(250, 250, 300, 300), 0);
    overlay.Show();
    DrawTint(overlay);
    ASSERT_TRUE(ScreenShows(client, 350, 350, TintedWhite)) << "the overlay covers the target";

    ASSERT_TRUE(RunTool("xdotool", { "mousemove", "350", "350", "click", "1" }));
    EXPECT_TRUE(client.WaitForClick(3s));
}

TEST(NoCompositor, CreateFailsRatherThanBlackOutTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under tests/support/with-xserver --no-compositor";
    OverlayWindowMBS overlay;
    EXPECT_EQ(overlay.Create(0, 0, 200, 100), OverlayNoCompositor);
    EXPECT_EQ(overlay.Width(), 0);
    EXPECT_EQ(overlay.Context(), nullptr);
    overlay.Show();
}
