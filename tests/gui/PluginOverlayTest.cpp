/*
 * Drives OverlayWindowMBS on an offscreen surface and reads the result back through
 * InspectOverlay, which reports the shown flag, the geometry and the surface as a QImage of
 * premultiplied ARGB pixels. Create sizes and places a hidden, fully clear surface. Show and Hide
 * toggle visibility. Context hands out a shared drawing context, and its ClearRect,
 * SetRGBFillColor, FillRect and Flush calls paint into that surface. A rejected Create leaves the
 * overlay with no surface at all. A context that outlives its window, whether through a second
 * Create or the overlay's destruction, must keep working as a no-op.
 */
#include "platform/plugin/Overlay.h"
#include "platform/plugin/OverlayInspection.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;

namespace {

// Kept small so AllPixelsAre can compare every pixel of the surface on each check.
constexpr Integer Width = 64;
constexpr Integer Height = 48;

// The tint drawing as the program does it: clear the whole overlay, then one fill over all of it.
void DrawTint(OverlayWindowMBS& overlay, double red, double green, double blue, double alpha)
{
    // Context is null until Create succeeds; the ASSERT ends only this helper, not the calling
    // test.
    const auto context = overlay.Context();
    ASSERT_NE(context, nullptr);
    // Built from the overlay's own size, so the helper fits whatever Create was given.
    const CGRectMBS whole = CGMakeRectMBS(0, 0, overlay.Width(), overlay.Height());
    // Clearing first makes each tint replace the previous one instead of blending over it.
    context->ClearRect(whole);
    context->SetRGBFillColor(red, green, blue, alpha);
    context->FillRect(whole);
    context->Flush();
}

QImage Surface(const OverlayWindowMBS& overlay)
{
    const auto inspection = InspectOverlay(overlay);
    // A null QImage when there is nothing to inspect, so AllPixelsAre reports "no surface".
    return inspection ? inspection->surface : QImage();
}

// Every pixel of the image equals `pixel` (premultiplied ARGB).
::testing::AssertionResult AllPixelsAre(const QImage& image, QRgb pixel)
{
    // A null image has zero rows, so without this check the loops would report success with
    // nothing compared.
    if (image.isNull())
        return ::testing::AssertionFailure() << "no surface";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != pixel)
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y) << ", expected " << pixel;
    return ::testing::AssertionSuccess();
}

class OverlayDrawing : public ::testing::Test
{
protected:
    // An ASSERT in SetUp skips the test body when Create fails, so every test starts with a valid
    // context.
    void SetUp() override { ASSERT_EQ(overlay.Create(0, 0, Width, Height), 0); }
    OverlayWindowMBS overlay;
};

} // namespace

TEST(OffscreenOverlay, CreateMakesAHiddenClearSurfaceThatShowAndHideSwitch)
{
    OverlayWindowMBS overlay;
    // Before Create the overlay reports size 0 and has no context.
    EXPECT_EQ(overlay.Width(), 0);
    EXPECT_EQ(overlay.Context(), nullptr);

    // The position is kept as given even when negative; only the size is validated.
    ASSERT_EQ(overlay.Create(1920, -20, Width, Height), 0);
    EXPECT_EQ(overlay.Width(), Width);
    EXPECT_EQ(overlay.Height(), Height);
    auto inspection = InspectOverlay(overlay);
    ASSERT_TRUE(inspection);
    EXPECT_FALSE(inspection->shown);
    EXPECT_EQ(inspection->geometry, QRect(1920, -20, Width, Height));
    EXPECT_EQ(inspection->surface.size(), QSize(Width, Height));
    // Pixel value 0 is fully transparent in premultiplied ARGB.
    EXPECT_TRUE(AllPixelsAre(inspection->surface, 0));
    // Comparing shared_ptrs compares pointers, so each call returns the same context object.
    EXPECT_EQ(overlay.Context(), overlay.Context());

    // Calling Show twice must be harmless; one Hide still hides the overlay.
    overlay.Show();
    overlay.Show();
    EXPECT_TRUE(InspectOverlay(overlay)->shown);
    overlay.Hide();
    EXPECT_FALSE(InspectOverlay(overlay)->shown);
}

TEST(OffscreenOverlay, CreateRefusesSizesNoWindowCanHave)
{
    const struct
    {
        Integer width;
        Integer height;
    } cases[]
        = { { 0, 10 }, { 10, 0 }, { -5, 10 }, { 10, -1 }, { 40000, 10 }, { 10, std::numeric_limits<Integer>::max() } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        OverlayWindowMBS overlay;
        EXPECT_EQ(overlay.Create(0, 0, c.width, c.height), OverlayBadGeometry);
        EXPECT_EQ(overlay.Width(), 0);
        EXPECT_EQ(overlay.Height(), 0);
        EXPECT_EQ(overlay.Context(), nullptr);
        overlay.Show(); // harmless on an overlay that was not made
        // InspectOverlay yields nothing when no surface exists.
        EXPECT_FALSE(InspectOverlay(overlay));
    }
}

TEST(OffscreenOverlay, FailedCreateDropsTheWindowMadeBefore)
{
    OverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(0, 0, Width, Height), 0);
    // A rejected second Create must not keep the surface from the first one.
    EXPECT_NE(overlay.Create(0, 0, 0, 0), 0);
    EXPECT_EQ(overlay.Width(), 0);
    EXPECT_EQ(overlay.Context(), nullptr);
}

TEST(OffscreenOverlay, AContextKeptLongerThanItsOverlayDrawsNothing)
{
    std::shared_ptr<CGContextMBS> context;
    {
        OverlayWindowMBS overlay;
        ASSERT_EQ(overlay.Create(0, 0, Width, Height), 0);
        // Holds the first window's context past the second Create.
        context = overlay.Context();
        // A second Create replaces the window: the first one's context must let go of it too.
        ASSERT_EQ(overlay.Create(0, 0, Width, Height), 0);
        // The stale context must not paint on the replacement surface, so the surface stays clear.
        context->FillRect(CGMakeRectMBS(0, 0, Width, Height));
        EXPECT_TRUE(AllPixelsAre(Surface(overlay), 0));
    }
    // Once the overlay is destroyed, every call on the kept context must return without touching
    // freed memory.
    context->ClearRect(CGMakeRectMBS(0, 0, Width, Height));
    context->FillRect(CGMakeRectMBS(0, 0, Width, Height));
    context->Flush();
}

TEST_F(OverlayDrawing, FillColourAndAlphaGiveThePremultipliedPixel)
{
    // A NaN alpha gives a clear pixel, and a NaN colour component counts as 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        double red, green, blue, alpha;
        // Expected pixels are premultiplied: each component is scaled by alpha, e.g. 127 * 30/255
        // = 14.9, which rounds to 15. Alpha is clamped to 0..1 first, and alpha 0 clears the
        // colour as well.
        QRgb pixel;
    } cases[] = {
        // Dark red at darkness 85: 127 * 85 / 255 = 42.3.
        { "dark red at 1/3", 127 / 255.0, 0, 0, 85 / 255.0, qRgba(42, 0, 0, 85) },
        { "gray at 30/255", 127 / 255.0, 127 / 255.0, 127 / 255.0, 30 / 255.0, qRgba(15, 15, 15, 30) },
        { "opaque", 127 / 255.0, 127 / 255.0, 0, 1.0, qRgba(127, 127, 0, 255) },
        { "alpha above 1 is opaque", 127 / 255.0, 0, 0, 2.0, qRgba(127, 0, 0, 255) },
        { "alpha below 0 is clear", 127 / 255.0, 0, 0, -0.5, qRgba(0, 0, 0, 0) },
        { "alpha NaN is clear", 127 / 255.0, 0, 0, nan, qRgba(0, 0, 0, 0) },
        { "components clamped", 1.5, -1, nan, 1.0, qRgba(255, 0, 0, 255) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // DrawTint clears before filling, so each case is independent of the one before it.
        DrawTint(overlay, c.red, c.green, c.blue, c.alpha);
        EXPECT_TRUE(AllPixelsAre(Surface(overlay), c.pixel));
    }
}

TEST_F(OverlayDrawing, EachDrawingReplacesThePreviousOne)
{
    DrawTint(overlay, 127 / 255.0, 0, 0, 85 / 255.0);
    // copy() makes a deep copy, so the later drawing cannot alter this reference image.
    const QImage once = Surface(overlay).copy();
    DrawTint(overlay, 127 / 255.0, 0, 0, 85 / 255.0);
    EXPECT_EQ(Surface(overlay), once);

    // A darker tint, then a lighter one: the screen lightens again.
    DrawTint(overlay, 0, 0, 127 / 255.0, 230 / 255.0);
    // This matches the first image only if ClearRect removed the darker blue tint completely.
    DrawTint(overlay, 127 / 255.0, 0, 0, 85 / 255.0);
    EXPECT_EQ(Surface(overlay), once);
}

TEST_F(OverlayDrawing, FillRectBlendsOverWhatTheOverlayHolds)
{
    DrawTint(overlay, 127 / 255.0, 0, 0, 1 / 3.0);
    const auto context = overlay.Context();
    // The fill colour set by DrawTint stays on the context, so this second FillRect composites the
    // same 1/3 red over the existing layer.
    context->FillRect(CGMakeRectMBS(0, 0, Width, Height));
    // Two layers at 1/3: alpha 1 - (2/3)^2 = 5/9, red 127 * 5/9, premultiplied.
    const QRgb pixel = Surface(overlay).pixel(10, 10);
    // Allows one step of 8-bit rounding: 255 * 5/9 = 141.7 for alpha and 127 * 5/9 = 70.6 for red.
    EXPECT_NEAR(qAlpha(pixel), 255 * 5 / 9.0, 1.0);
    EXPECT_NEAR(qRed(pixel), 127 * 5 / 9.0, 1.0);
}

TEST_F(OverlayDrawing, RectanglesCoverEveryPixelTheyTouchAndStayInside)
{
    const auto context = overlay.Context();
    context->SetRGBFillColor(1, 1, 1, 1);
    context->FillRect(CGMakeRectMBS(0, 0, Width, Height));
    // From 1.5 to 3.5 touches pixels 1, 2 and 3.
    context->ClearRect(CGMakeRectMBS(1.5, 1.5, 2, 2));
    const QImage surface = Surface(overlay);
    EXPECT_EQ(surface.pixel(0, 0), qRgba(255, 255, 255, 255));
    // A pixel only half covered is cleared completely, with no partial coverage.
    EXPECT_EQ(surface.pixel(1, 1), 0u);
    EXPECT_EQ(surface.pixel(3, 3), 0u);
    // Pixel 4 starts at 4.0, past the rectangle's end at 3.5, so it stays white.
    EXPECT_EQ(surface.pixel(4, 4), qRgba(255, 255, 255, 255));

    // Rectangles reaching outside, or with no size to speak of, change only what lies inside.
    const double infinity = std::numeric_limits<double>::infinity();
    // The infinite extent is clipped to the surface, so only the last pixel is cleared.
    context->ClearRect(CGMakeRectMBS(Width - 1, Height - 1, 1e12, infinity));
    context->ClearRect(CGMakeRectMBS(std::numeric_limits<double>::quiet_NaN(), 0, 10, 10));
    // Starting at minus infinity, a width of 5 still ends at minus infinity, so pixel (0,20) stays
    // white.
    context->ClearRect(CGMakeRectMBS(-infinity, 20, 5, 5));
    // A negative width reaches to the left, as in Core Graphics.
    context->ClearRect(CGMakeRectMBS(40, 40, -2, 1));
    const QImage after = Surface(overlay);
    EXPECT_EQ(after.pixel(Width - 1, Height - 1), 0u);
    EXPECT_EQ(after.pixel(Width - 2, Height - 2), qRgba(255, 255, 255, 255));
    EXPECT_EQ(after.pixel(0, 20), qRgba(255, 255, 255, 255));
    // Left 40 with width -2 spans 38 to 40, which clears pixels 38 and 39 and leaves 40 white.
    EXPECT_EQ(after.pixel(38, 40), 0u);
    EXPECT_EQ(after.pixel(39, 40), 0u);
    EXPECT_EQ(after.pixel(40, 40), qRgba(255, 255, 255, 255));
}
