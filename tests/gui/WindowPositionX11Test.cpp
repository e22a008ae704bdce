#include "platform/ui/Menus.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

constexpr auto kWindowBlob = PropertyBlobBuilder::Freeze([] {
    using namespace PropertyBlobBuilder;
    return Blob(Int("Placement", 0), Int("Width", 300), Int("Height", 115), Int("MinWidth", 64), Int("MinHeight", 64),
        Int("MaxWidth", 32000), Int("MaxHeight", 32000), Int("Frame", 0), Bool("Composite", false),
        Bool("HasBackColor", false), PropertyBlobBuilder::Color("BackColor", 0xFF, 0xFF, 0xFF), Str("Title", "Placed"),
        Bool("Visible", true), Bool("FullScreen", false), Bool("MenuBarVisible", true), Bool("CloseButton", true),
        Bool("Resizeable", false), Bool("LiveResize", true), Bool("MaximizeButton", false),
        Bool("MinimizeButton", true), Bool("FullScreenButton", false), Int("MacProcID", 0));
});

std::shared_ptr<MenuBar> gMenuBar;
std::optional<QPoint> gSavedPosition; // given to the next window in its Open event, as the control panel does

class PlacedWindow : public Window
{
public:
    static constexpr const char* kClassName = "PlacedWindow.PlacedWindow";
    PlacedWindow()
        : Window(kClassName)
    { }
    static std::shared_ptr<PlacedWindow> ImplicitInstance()
    {
        return WindowClass::ImplicitInstance<PlacedWindow>(kClassName);
    }

protected:
    void Layout() override
    {
        if (gMenuBar)
            SetMenuBar(gMenuBar);
        RuntimeMassPropertySetter(*this, kWindowBlob);
    }
    void CreateControls() override { }
    void Event_Open() override
    {
        if (gSavedPosition) {
            SetTop(gSavedPosition->y());
            SetLeft(gSavedPosition->x());
        }
    }
};

std::shared_ptr<MenuBar> OneMenu()
{
    auto bar = std::make_shared<MenuBar>();
    auto menu = std::make_shared<MenuItem>();
    menu->SetName("FileMenu");
    menu->SetText("File");
    auto item = std::make_shared<MenuItem>();
    item->SetName("FileQuit");
    item->SetText("Quit");
    menu->Append(item);
    bar->Append(menu);
    return bar;
}

bool Framed(const QWidget& window)
{
    return window.frameGeometry().topLeft() != window.geometry().topLeft();
}

// A window mapped while the window manager is still starting is kept where it stands, unframed as far as Qt
// knows; probe windows until one is framed, so the test's windows meet a window manager that is up.
bool WindowManagerFrames()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QWidget probe;
        probe.resize(50, 50);
        probe.show();
        if (QTest::qWaitFor([&probe] { return Framed(probe); }, 500))
            return true;
    }
    return false;
}

// Lets the window manager place, frame and move the window.
void Settle(QMainWindow* native)
{
    ASSERT_TRUE(QTest::qWaitFor([native] { return Framed(*native); }, 5000));
    QTest::qWait(300);
}

QPoint PositionOf(const Window& window)
{
    return { window.Left(), window.Top() };
}

void CloseAndForget(const std::shared_ptr<Window>& window)
{
    window->Close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Under a real window manager, which frames the window and places it itself: a window that is given back the
// position it was read at stands where it stood, and a window moved in code reads back where it was moved.
TEST(WindowPositionUnderAWindowManager, APositionReadBackPutsTheWindowWhereItStood)
{
    ASSERT_TRUE(WindowManagerFrames());
    for (const bool withMenuBar : { false, true }) {
        SCOPED_TRACE(withMenuBar ? "with a menu bar" : "without a menu bar");
        gMenuBar = withMenuBar ? OneMenu() : nullptr;
        gSavedPosition.reset();

        auto first = PlacedWindow::ImplicitInstance();
        Settle(first->NativeWindow());
        const QPoint placed = PositionOf(*first);
        CloseAndForget(first);

        gSavedPosition = placed;
        auto second = PlacedWindow::ImplicitInstance();
        Settle(second->NativeWindow());
        EXPECT_EQ(PositionOf(*second), placed);

        const QPoint moved = placed + QPoint(37, 23);
        second->SetTop(moved.y());
        second->SetLeft(moved.x());
        Settle(second->NativeWindow());
        EXPECT_EQ(PositionOf(*second), moved);
        CloseAndForget(second);
    }
    gMenuBar = nullptr;
}

} // namespace
