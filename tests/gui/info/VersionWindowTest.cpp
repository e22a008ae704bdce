// The version window "Self Test": built as designed, showing the running version, with "Check for Updates" as
// its default button (what pressing it does: UpdateWindowTest.cpp).
#include "app/App.h"
#include "info/selfTest.h"
#include "tests/gui/info/InfoFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

using VersionWindow = InfoWindowsTest;

TEST_F(VersionWindow, TheWindowAndItsControlsAreAsDesignedWithTheRunningVersion)
{
    Choose("CheckforUpdateCheckNow");
    // Read before the event loop has run: the version is in place as soon as the window is there.
    const auto window = selfTest::ImplicitInstance();
    EXPECT_EQ(Widget<QLabel>(*window, "StaticText2")->text(), QString::fromStdString(AppInstance()->LongVersion()));
    EXPECT_EQ(window->StaticText2()->Text(), AppInstance()->LongVersion());

    ExpectFixedWindow(*window, "Self Test", 212, 102);
    ExpectControls(*window,
        {
            { "StaticText1", "QLabel", { 53, 20, 61, 20 }, "Version:", Qt::AlignLeft, nullptr, 0, true },
            { "StaticText2", "QLabel", { 124, 20, 37, 20 }, nullptr, Qt::AlignRight, nullptr, 0, true },
            { "PushButton1", "QPushButton", { 28, 61, 157, 21 }, "Check for Updates", {}, nullptr, 0, true },
        });
    EXPECT_TRUE(Widget<QPushButton>(*window, "PushButton1")->isDefault());
    EXPECT_EQ(window->StaticText1()->Name(), "StaticText1");
    EXPECT_EQ(window->StaticText2()->Name(), "StaticText2");
    EXPECT_EQ(window->PushButton1()->Name(), "PushButton1");
}

} // namespace
