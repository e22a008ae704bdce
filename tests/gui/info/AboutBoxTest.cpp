// The about box: built as designed, showing the running version, its buttons opening their links.
#include "info/AboutBox.h"

#include "app/App.h"
#include "info/MakerAddresses.h"
#include "tests/gui/info/InfoFixture.h"
#include "tests/support/ScopedVariable.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using AboutBoxWindow = InfoWindowsTest;

TEST_F(AboutBoxWindow, TheBoxAndItsControlsAreAsDesignedWithTheRunningVersion)
{
    // Choosing the menu item opens the box, which ImplicitInstance then returns.
    Choose("HelpAbout");
    // Read before the event loop has run: the version is in place as soon as the box is there.
    const auto box = AboutBox::ImplicitInstance();
    const QString version = QString::fromStdString(AppInstance()->LongVersion());
    // The label shows LongVersion exactly, with nothing added. The next line reads the same text
    // through the framework's control.
    EXPECT_EQ(Widget<QLabel>(*box, "StaticText4")->text(), version);
    EXPECT_EQ(box->StaticText4()->Text(), AppInstance()->LongVersion());

    ExpectFixedWindow(*box, "About...", 264, 290);
    // Each row names a control, its Qt class, its geometry as left, top, width and height, its
    // text and alignment, and its font and size. StaticText4's text is null here because it holds
    // the version, checked above.
    ExpectControls(*box,
        {
            { "PushButton1", "QPushButton", { 72, 211, 120, 22 }, "Email Author", {}, nullptr, 0, true },
            { "PushButton2", "QPushButton", { 72, 248, 120, 22 }, "Visit Web Site", {}, nullptr, 0, true },
            { "StaticText2", "QLabel", { 80, 117, 104, 87 }, "Programming\nOrvane team\n\nTesting\nOrvane team",
                Qt::AlignHCenter, nullptr, 0, false },
            { "StaticText1", "QLabel", { 20, -16, 224, 121 }, "Orvane", Qt::AlignHCenter, "Arial", 30, true },
            { "StaticText4", "QLabel", { 144, 91, 33, 20 }, nullptr, Qt::AlignRight, "Arial", 12, true },
            { "StaticText3", "QLabel", { 82, 91, 56, 20 }, "Version:", Qt::AlignLeft, "Arial", 12, true },
        });
    EXPECT_TRUE(Widget<QLabel>(*box, "StaticText2")->wordWrap()) << "the credits are five lines";
    // The name reaches down over the version row, which lies above it.
    EXPECT_EQ(box->ContentArea()->childAt(150, 100), Widget<QLabel>(*box, "StaticText4"));
    // StaticText1 spans x 20 to 244 and y −16 to 105, so both points also lie inside it. (150,
    // 100) falls in StaticText4's 144 to 177, and (100, 100) in StaticText3's 82 to 138; childAt
    // giving these labels shows they lie on top.
    EXPECT_EQ(box->ContentArea()->childAt(100, 100), Widget<QLabel>(*box, "StaticText3"));

    const struct
    {
        const char* name;
        std::shared_ptr<platform::Control> found;
    } getters[] = {
        { "PushButton1", box->PushButton1() },
        { "PushButton2", box->PushButton2() },
        { "StaticText2", box->StaticText2() },
        { "StaticText1", box->StaticText1() },
        { "StaticText4", box->StaticText4() },
        { "StaticText3", box->StaticText3() },
    };
    // Each getter must find its control and give one whose Name matches.
    for (const auto& g : getters) {
        ASSERT_NE(g.found, nullptr) << g.name;
        EXPECT_EQ(g.found->Name(), g.name);
    }
}

TEST_F(AboutBoxWindow, EachButtonOpensItsLinkOncePerClickAndTheBoxStaysOpen)
{
    // The web site as the environment replaces it, so that the test knows it without asking the program.
    const ScopedVariable webSite("ORVANE_WEBSITE", "http://127.0.0.1:4711/");

    Choose("HelpAbout");
    const auto box = AboutBox::ImplicitInstance();
    // The address comes from the program, so only its shape is checked: a mailto link with no
    // query part.
    const QString email = QString::fromStdString(MakerAddresses::EmailLink());
    ASSERT_TRUE(email.startsWith("mailto:") && email.contains('@') && !email.contains('?')) << email.toStdString();
    // Each row lists every address opened so far, so a click that opened two addresses, or none,
    // fails its row. The site, set with a trailing slash, is expected without it.
    const struct
    {
        const char* button;
        QStringList opened;
    } clicks[] = {
        { "PushButton2", { "http://127.0.0.1:4711" } },
        { "PushButton2", { "http://127.0.0.1:4711", "http://127.0.0.1:4711" } },
        { "PushButton1", { "http://127.0.0.1:4711", "http://127.0.0.1:4711", email } },
    };
    for (const auto& c : clicks) {
        QTest::mouseClick(Widget<QPushButton>(*box, c.button), Qt::LeftButton);
        EXPECT_EQ(urls.opened(), c.opened) << "after a click on " << c.button;
        // The same box object before and after, so a click neither closes nor rebuilds it.
        EXPECT_EQ(AboutBox::ImplicitInstance(), box) << "the box stays open";
        EXPECT_TRUE(box->NativeWindow()->isVisible());
    }
}

} // namespace
