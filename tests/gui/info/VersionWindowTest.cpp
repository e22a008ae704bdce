// The version window "Self Test": built as designed, showing the running version, with "Check for Updates" as
// the button that Return presses.
#include "app/App.h"
#include "info/selfTest.h"
#include "tests/gui/info/InfoFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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

TEST_F(VersionWindow, ReturnPressesCheckForUpdatesWhereverTheFocusIs)
{
    Choose("CheckforUpdateCheckNow");
    const auto window = selfTest::ImplicitInstance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
    auto* button = Widget<QPushButton>(*window, "PushButton1");
    QSignalSpy pressed(button, &QPushButton::clicked);
    const struct
    {
        QWidget* focus;
        Qt::Key key;
        int presses;
    } keys[] = {
        { window->ContentArea(), Qt::Key_Return, 1 },
        { button, Qt::Key_Return, 1 }, // once, with the focus on the button itself
        { window->ContentArea(), Qt::Key_Enter, 1 },
        { window->ContentArea(), Qt::Key_Escape, 0 }, // not the cancel button
    };
    for (const auto& k : keys) {
        pressed.clear();
        k.focus->setFocus();
        QTest::keyClick(k.focus, k.key);
        EXPECT_EQ(pressed.count(), k.presses) << QKeySequence(k.key).toString().toStdString();
    }
    EXPECT_EQ(selfTest::ImplicitInstance(), window);
}

} // namespace
