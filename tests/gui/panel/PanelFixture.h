#pragma once

#include "panel/Window1.h"
#include "platform/core/Application.h"
#include "platform/core/Types.h"
#include "platform/plugin/Overlay.h"
#include "tests/support/EscapedHandlers.h"
#include "tests/support/TempHome.h"

#include <QImage>
#include <QMainWindow>
#include <QRgb>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

// A launch as far as the control panel needs it: the values the settings file gives on a first launch, the plug-in
// entry points, the start colour and a main overlay, all in a preferences folder of the test's own. An exception
// that escapes one of the program's handlers fails the test instead of ending the run. The panel is closed at the
// end of each test.
class PanelTest : public ::testing::Test
{
protected:
    static constexpr platform::Integer OverlayWidth = 64;
    static constexpr platform::Integer OverlayHeight = 48;

    void SetUp() override;
    void TearDown() override;

    // Starts a run and builds, opens and shows the panel, as start-up does.
    std::shared_ptr<Window1> OpenPanel();
    // The panel's widget for the control of that name.
    template<class W> W* Widget(const char* name) const
    {
        const auto panel = Window1::ImplicitInstance();
        auto* widget = panel->NativeWindow()->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    TempHome home;
    EscapedHandlers escapes;
};

// What an overlay shows: its pixels (premultiplied ARGB) and whether it is up.
QImage Surface(const std::shared_ptr<platform::OverlayWindowMBS>& overlay);
bool Shown(const std::shared_ptr<platform::OverlayWindowMBS>& overlay);

// The pixel one fill of that colour at that darkness leaves on a cleared overlay.
QRgb Tinted(int red, int green, int blue, int darkness);
// Every pixel of the image is `expected`, give or take the rounding of one blend.
::testing::AssertionResult AllPixelsAre(const QImage& image, QRgb expected);

// What a person does with the panel's controls.
void ClickCheckbox(QWidget* box);
// Keyboard search on the popup: the five rows begin with five different letters.
void ChooseTint(QWidget* popup, const QString& row);
