/*
 * Builds each panel test's launch state, opens the panel, and supplies the helpers that read an
 * overlay and drive the controls. SetUp resets the settings to fixed values and creates a main
 * overlay of OverlayWidth by OverlayHeight. TearDown closes any open panel, runs pending deferred
 * deletions and drops the hot-key and overlay objects. Surface and Shown both go through
 * InspectOverlay and yield an empty image or false when there is no overlay or no inspection.
 * Tinted gives the premultiplied pixel that AllPixelsAre compares each channel against, within 1.
 */
#include "tests/gui/panel/PanelFixture.h"

#include "app/PluginEntryTable.h"
#include "app/Startup.h"
#include "hotkeys/HotKeyModule.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "platform/plugin/OverlayInspection.h"
#include "platform/ui/Window.h"
#include "settings/SettingsModule.h"
#include "tint/TintModule.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>

void PanelTest::SetUp()
{
    platform::RuntimeInit();
    LoadPluginEntryPoints();
    SettingsModule::InitializeValues();
    // Fixed values over the initialized ones, so every test starts from the same position, tint
    // Gray at darkness 85, tint off and hot-key mode 1.
    SettingsModule::PanelTop = 70;
    SettingsModule::PanelLeft = 10;
    SettingsModule::TintName = "Gray";
    SettingsModule::Darkness = 85;
    SettingsModule::TintState = "Off";
    SettingsModule::MyTintColor = platform::RuntimeRGBA(125, 125, 93, 0);
    SettingsModule::HotKeyMode = 1;
    // The start colour, dark red: a drawing whose popup text names no tint keeps this colour.
    TintModule::CurrentTintColor = platform::RuntimeRGBA(127, 0, 0, 0);
    TintModule::OverlayMain = platform::RuntimeNewObject<platform::OverlayWindowMBS>();
    // Zero means the overlay was created; a fatal failure here skips the test body, so no test
    // runs against an overlay without a surface.
    ASSERT_EQ(Plugin::Create(*TintModule::OverlayMain, 0, 0, OverlayWidth, OverlayHeight), 0);
    // Only the main overlay exists during a panel test.
    TintModule::OverlaySecond.reset();
}

void PanelTest::TearDown()
{
    // A test that never opened the panel finds nothing here, so closing is skipped.
    if (const auto panel = platform::RuntimeGetImplicitWindow("Window1.Window1"))
        panel->Close();
    // A null receiver makes this run every posted deferred deletion, so objects released by the
    // closed panel are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Release what the test's run built, so the next SetUp starts without these objects.
    HotKeyModule::AppEvents.reset();
    HotKeyModule::HotKeys.reset();
    TintModule::OverlayMain.reset();
    TintModule::OverlaySecond.reset();
}

std::shared_ptr<Window1> PanelTest::OpenPanel()
{
    // A launch of its own: closing an earlier panel in the same test ended that run, and nothing is built after
    // the run's end.
    platform::RuntimeInit();
    // The first call builds the panel; later calls return the open one.
    auto panel = Window1::ImplicitInstance();
    // Input sent before exposure could miss the window; a timeout is only a non-fatal failure and
    // the panel is still returned.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(panel->NativeWindow()));
    return panel;
}

QImage Surface(const std::shared_ptr<platform::OverlayWindowMBS>& overlay)
{
    const auto inspection = overlay ? platform::InspectOverlay(*overlay) : std::nullopt;
    // A null image, which AllPixelsAre reports as "no surface".
    return inspection ? inspection->surface : QImage();
}

bool Shown(const std::shared_ptr<platform::OverlayWindowMBS>& overlay)
{
    const auto inspection = overlay ? platform::InspectOverlay(*overlay) : std::nullopt;
    return inspection && inspection->shown;
}

QRgb Tinted(int red, int green, int blue, int darkness)
{
    // Example: Tinted(0, 0, 127, 85) premultiplies blue to about 127 * 85 / 255 = 42, with alpha
    // 85.
    return qPremultiply(qRgba(red, green, blue, darkness));
}

::testing::AssertionResult AllPixelsAre(const QImage& image, QRgb expected)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no surface";
    // Allows the off-by-one of a single blend's rounding, per channel.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!near(qRed(pixel), qRed(expected)) || !near(qGreen(pixel), qGreen(expected))
                || !near(qBlue(pixel), qBlue(expected)) || !near(qAlpha(pixel), qAlpha(expected)))
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " is " << std::hex << pixel << ", expected " << expected;
        }
    }
    // A non-null image with no pixels also succeeds.
    return ::testing::AssertionSuccess();
}

void ClickCheckbox(QWidget* box)
{
    // The box has no caption: only its indicator takes the click.
    QStyleOptionButton option;
    option.initFrom(box);
    // The centre of the style's click rectangle for the indicator.
    const QPoint at = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
}

void ChooseTint(QWidget* popup, const QString& row)
{
    // Focus first, so the typed letter goes to the popup.
    popup->setFocus();
    // Only the first letter is typed: "Yellow" types "Y" and "My Tint" types "M". This relies on
    // the five rows starting with different letters.
    QTest::keyClicks(popup, row.left(1));
}
