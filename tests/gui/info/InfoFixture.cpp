/*
 * Sets up the info-window tests: SetUp initialises the runtime, registers a new App and gives it a
 * freshly built shared MenuBar1 and the menu handlers. TearDown closes any About or Self Test
 * window still open, flushes deferred deletions and unregisters the app. Choose fires a menu item
 * by name through its action, as a user's choice would, and OpenWindowsTitled counts visible
 * top-level windows. Two free helpers check a window's fixed frame and its named controls one by
 * one.
 */
#include "tests/gui/info/InfoFixture.h"

#include "app/App.h"
#include "app/Startup.h"
#include "platform/core/Application.h"
#include "ui/MenuBar1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

void InfoWindowsTest::SetUp()
{
    platform::RuntimeInit();
    // Cleared before SharedInstance() is called below, so each test starts without a bar left from
    // an earlier test.
    MenuBar1::sharedInstance = nullptr;
    platform::RuntimeRegisterAppObject(std::make_shared<App>());
    AppInstance()->SetMenuBar(MenuBar1::SharedInstance());
    RegisterAppMenuHandlers();
}

void InfoWindowsTest::TearDown()
{
    for (const char* open : { "AboutBox.AboutBox", "selfTest.selfTest" }) {
        if (const auto window = platform::RuntimeGetImplicitWindow(open))
            window->Close();
    }
    // Processes pending deferred deletions so windows closed above are destroyed before the app
    // object is unregistered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::RuntimeRegisterAppObject(nullptr);
    MenuBar1::sharedInstance = nullptr;
}

void InfoWindowsTest::Choose(const char* itemName)
{
    MenuBar1::SharedInstance()->_Lookup(itemName)->NativeAction()->trigger();
}

int InfoWindowsTest::OpenWindowsTitled(const QString& title)
{
    int count = 0;
    // Only visible windows count, so a window that was closed but not yet deleted is not counted.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            ++count;
    }
    return count;
}

// A fixed window has its title, is visible, has the given size, cannot be resized, shows a close
// button but no minimise or maximise button, and sets no menu bar.
void ExpectFixedWindow(const platform::Window& window, const char* title, int width, int height)
{
    const QMainWindow* native = window.NativeWindow();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->windowTitle(), title);
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(window.Width(), width);
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(native->minimumSize(), native->maximumSize()) << "the window cannot be resized";
    EXPECT_TRUE(native->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(native->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(native->menuWidget(), nullptr) << "the window sets no menu bar";
}

// Each control is found by object name and must inherit its Qt class, have its geometry and be
// visible. A label's text is checked only when given, while a button's text is always checked. A
// null family means the application font's family. A nonzero pixel size is compared in pixels;
// otherwise the point size must equal the application font's.
void ExpectControls(const platform::Window& window, std::initializer_list<ControlSeen> seen)
{
    for (const auto& c : seen) {
        SCOPED_TRACE(c.name);
        auto* widget = window.NativeWindow()->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(c.qtClass)) << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_TRUE(widget->isVisible());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (c.text) {
                EXPECT_EQ(label->text(), c.text);
            }
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
        const QFont font = widget->font();
        EXPECT_EQ(font.family(), c.family ? QString::fromUtf8(c.family) : QApplication::font().family());
        if (c.pixelSize) {
            EXPECT_EQ(font.pixelSize(), c.pixelSize);
        } else {
            EXPECT_EQ(font.pointSizeF(), QApplication::font().pointSizeF());
        }
        EXPECT_EQ(font.bold(), c.bold);
    }
}
