// Runs on a real X server (tests/support/with-xserver): two monitors of 1280x800 side by side with a compositor,
// once without a compositor (NoCompositor.*), and the placement on scaled desktops (X11OverlayPlacement.* with
// QT_SCALE_FACTOR 1.5 and 2).
#include "X11TestClient.h"
#include "platform/core/Screen.h"
#include "platform/plugin/Overlay.h"
#include "platform/plugin/x11/X11Overlay.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// xcompmgr paints the bare root window (128,128,128); (127,0,0) at alpha 1/3 over it blends to (127,85,85).
const QColor Desktop(128, 128, 128);
const QColor Tinted(127, 85, 85);
// The same tint over a white window: 42 + 255 * 2/3 = 212.
const QColor TintedWhite(212, 170, 170);
// With no compositor the bare root window reads black.
const QColor Bare(0, 0, 0);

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

} // namespace

// Readable rectangles in failure messages.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// The X window behind an overlay; XCB_NONE when it has none.
xcb_window_t WindowOf(const OverlayWindowMBS& overlay)
{
    const auto* backend = dynamic_cast<const x11::X11Overlay*>(overlay.Backend());
    return backend ? backend->WindowId() : xcb_window_t { XCB_NONE };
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

TEST_F(X11Overlay, LeavesTheScreenWhileNoCompositorRunsAndComesBackShownOrNot)
{
    const char* compositorPid = std::getenv("WITH_XSERVER_COMPOSITOR_PID");
    ASSERT_NE(compositorPid, nullptr) << "run under tests/support/with-xserver";
    OverlayWindowMBS shown;
    OverlayWindowMBS hidden;
    ASSERT_EQ(shown.Create(0, 0, 200, 200), 0);
    ASSERT_EQ(hidden.Create(300, 0, 200, 200), 0);
    shown.Show();
    DrawTint(shown);
    ASSERT_TRUE(ScreenShows(client, 100, 100, Tinted));

    // Left mapped, the window would read (42,0,0) opaque over the whole of its place.
    ASSERT_EQ(::kill(std::atoi(compositorPid), SIGTERM), 0);
    EXPECT_TRUE(ScreenShows(client, 100, 100, Bare));
    // Shown and hidden without a compositor, neither reaches the screen.
    hidden.Show();
    DrawTint(hidden);
    shown.Hide();
    shown.Show();
    DrawTint(shown);
    ProcessEventsFor(300ms);
    EXPECT_TRUE(ScreenShows(client, 100, 100, Bare));
    EXPECT_TRUE(ScreenShows(client, 400, 100, Bare));
    hidden.Hide();

    // The next tests need a compositor too: this one stays.
    ASSERT_TRUE(QProcess::startDetached("xcompmgr", {}));
    EXPECT_TRUE(ScreenShows(client, 100, 100, Tinted)) << "the shown overlay comes back, drawn";
    EXPECT_TRUE(ScreenShows(client, 400, 100, Desktop)) << "the hidden one stays hidden";
}

// Where the overlay's X window goes on two monitors of 1280x800 side by side, at the scale factor of the run: only
// the part of the overlay on the root window is covered, in device pixels, and the drawing fills it to its edges.
class X11OverlayPlacement : public X11Overlay
{ };

TEST_F(X11OverlayPlacement, WindowCoversWhatTheScreensShowOfTheOverlay)
{
    const double s = QGuiApplication::primaryScreen()->devicePixelRatio();
    const auto main = getScreen(0);
    const auto second = getScreen(1);
    ASSERT_TRUE(main && second) << "run under tests/support/with-xserver --monitors 2";
    const auto scaled = [s](double x, double y, double width, double height) {
        return QRect(qRound(x * s), qRound(y * s), qRound(width * s), qRound(height * s));
    };
    struct Case
    {
        const char* name;
        OverlayGeometry asked;
        QRect window;
    };
    const Case cases[] = {
        { "fits on the main screen", { 30, 20, 100, 60 }, scaled(30, 20, 100, 60) },
        { "the main overlay, 1.2 times the screen's height",
            { 0, 0, main->AvailableWidth(), static_cast<Integer>(main->AvailableHeight() * 1.2) },
            QRect(0, 0, 1280, 800) },
        // Qt keeps a screen's corner where X has it: the second screen starts at 1280 at every scale.
        { "the second overlay, 50 more than the screen's height",
            { second->Left(), second->Top(), second->AvailableWidth(), second->AvailableHeight() + 50 },
            QRect(1280, 0, 1280, 800) },
        { "beyond the right edge", { second->Left() + 400, 100, 1000, 100 },
            QRect(qRound(1280 + 400 * s), qRound(100 * s), qRound(1280 - 400 * s), qRound(100 * s)) },
        { "wholly off the screens", { -500, 0, 400, 100 }, QRect() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayWindowMBS overlay;
        ASSERT_EQ(overlay.Create(c.asked.left, c.asked.top, c.asked.width, c.asked.height), 0);
        EXPECT_EQ(overlay.Width(), c.asked.width);
        EXPECT_EQ(overlay.Height(), c.asked.height);
        const xcb_window_t window = WindowOf(overlay);
        if (c.window.isEmpty()) {
            EXPECT_EQ(window, xcb_window_t { XCB_NONE });
            overlay.Show();
            DrawTint(overlay);
            continue;
        }
        ASSERT_EQ(client.WindowGeometry(window), c.window);
        overlay.Show();
        DrawTint(overlay);
        const QRect& w = c.window;
        for (const QPoint corner : { w.topLeft(), w.topRight(), w.bottomLeft(), w.bottomRight() })
            EXPECT_TRUE(ScreenShows(client, corner.x(), corner.y(), Tinted));
    }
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
