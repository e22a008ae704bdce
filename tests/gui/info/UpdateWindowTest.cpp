// The update window: built as designed, one at a time, with "Cancel" pressed by Return and Escape alike; and the
// version window's "Check for Updates" that opens it.
#include "info/selfTest.h"
#include "tests/gui/info/UpdateFixture.h"
#include "ui/MenuBar1.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using UpdateWindow = UpdateCheckTest;

constexpr int kWait = 5000; // ms

TEST_F(UpdateWindow, TheWindowAndItsControlsAreAsDesigned)
{
    site.StaySilent();
    const auto window = StartCheck();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->automaticCheck);

    const QMainWindow* native = window->NativeWindow();
    EXPECT_EQ(native->windowTitle(), "Update");
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(window->Width(), 300);
    EXPECT_EQ(window->Height(), 120);
    EXPECT_EQ(native->minimumSize(), native->maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(native->windowType(), Qt::Dialog);
    EXPECT_EQ(native->windowModality(), Qt::NonModal) << "a dialog window that blocks no other";
    EXPECT_TRUE(native->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(native->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(native->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(native->menuWidget(), nullptr) << "the window sets no menu bar";

    auto* status = native->findChild<QLabel*>("StaticText1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->geometry(), QRect(20, 19, 266, 20));
    EXPECT_EQ(status->text(), "Checking for update...");
    EXPECT_EQ(status->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(status->font().family(), "Arial");
    EXPECT_EQ(status->font().pixelSize(), 12); // the default unit
    EXPECT_FALSE(status->font().bold());

    // Busy from the moment the window is there.
    auto* bar = native->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(20, 46, 260, 12));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(window->ProgressBar1()->Value(), 0);

    auto* cancel = native->findChild<QPushButton*>("PushButton1");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->geometry(), QRect(208, 80, 72, 20));
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_EQ(cancel->font().family(), QApplication::font().family());
    EXPECT_EQ(cancel->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_FALSE(cancel->font().bold());

    // The socket has no place on the window, but is found by its name like the others.
    for (const char* name : { "StaticText1", "ProgressBar1", "hp", "PushButton1" })
        EXPECT_EQ(window->_ControlByName(name)->Name(), name);
    EXPECT_EQ(window->hp()->Port(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.Requests().size() == 1; }, kWait));
}

TEST_F(UpdateWindow, ReturnAndEscapeBothPressCancel)
{
    site.StaySilent();
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        const auto window = StartCheck();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
        QTest::keyClick(window->ContentArea(), key);
        EXPECT_TRUE(UpdateWindowGone()) << QKeySequence(key).toString().toStdString();
    }
}

// "Check for Updates" is the version window's default button, not its cancel button; pressing it while an update
// window is open only brings that window to the front.
TEST_F(UpdateWindow, ReturnInTheVersionWindowStartsOneCheckAtATime)
{
    site.StaySilent();
    const struct
    {
        Qt::Key key;
        bool onButton;
        bool starts;
    } keys[] = {
        { Qt::Key_Return, false, true },
        { Qt::Key_Return, true, true }, // once, with the focus on the button itself
        { Qt::Key_Enter, false, true },
        { Qt::Key_Escape, false, false },
    };
    std::shared_ptr<updateWindow> first;
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        MenuBar1::SharedInstance()->_Lookup("CheckforUpdateCheckNow")->Choose();
        const auto version = selfTest::ImplicitInstance();
        ASSERT_TRUE(QTest::qWaitForWindowActive(version->NativeWindow()));
        QWidget* focus
            = k.onButton ? version->NativeWindow()->findChild<QPushButton*>("PushButton1") : version->ContentArea();
        focus->setFocus();
        QTest::keyClick(focus, k.key);
        if (!k.starts) {
            EXPECT_TRUE(VersionWindowOpen());
            version->Close();
            continue;
        }
        const auto open = OpenUpdateWindow();
        ASSERT_NE(open, nullptr);
        // A new update window closes the version window as its check starts; the open one only comes to the front.
        EXPECT_EQ(VersionWindowOpen(), first != nullptr);
        if (!first)
            first = open;
        EXPECT_EQ(open, first) << "the open update window is named again";
        version->Close();
    }
    QTest::qWait(100);
    EXPECT_EQ(site.Requests().size(), 1) << "one request for the one update window";
}

} // namespace
