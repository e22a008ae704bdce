/*
 * Builds one window from property blobs: a window blob and eight control blobs, each made of
 * common entries plus entries for its own kind. The tests compare the native Qt widgets against
 * that design and record which handlers run. TestWindow's handlers append to the global log, and
 * Logged clears the log around one step so that each expectation sees only that step's entries.
 * The globals gLog, gMouseDownClaims and gMenuBar are reset in SetUp. TearDown closes any implicit
 * window and runs deferred deletions, so the next ImplicitInstance call builds a new window.
 * gSerial is never reset.
 */
#include "platform/core/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QSlider>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using PropertyBlobBuilder::Blob;
using PropertyBlobBuilder::Bool;
using PropertyBlobBuilder::Int;
using PropertyBlobBuilder::Str;

namespace {

std::vector<std::string> gLog;
// Incremented once per TestWindow constructed, so comparing serials tells whether ImplicitInstance
// returned the same window or built a new one.
int gSerial = 0;
// Returned by Swatch_MouseDown. MouseUp is logged only when this is true.
bool gMouseDownClaims = true;
std::shared_ptr<MenuBar> gMenuBar; // shown by the next window built, when set

void Log(std::string entry)
{
    gLog.push_back(std::move(entry));
}

std::string HelpText()
{
    std::string text;
    // Each chunk is 9 + 42 = 51 characters. Thirty-nine chunks make 1989 characters, under 2000,
    // so the loop stops at 40 chunks, 2040 characters.
    while (text.size() < 2000)
        text += "Hot Key:\rThe tint can be switched with a hot key.\r\r";
    return text;
}

// Built once, both for the Help blob and for the read-back comparison, so the two always match.
const std::string kHelpText = HelpText();

// These are the entries every control blob starts with. The index is written as -2147483647 - 1 to
// get INT_MIN as an int, since the literal 2147483648 is too large for int.
std::string Common(const char* name, Integer left, Integer top, Integer width, Integer height)
{
    using namespace PropertyBlobBuilder;
    return Blob(Str("InitialParent", ""), Str("Name", name), Int("Index", -2147483647 - 1), Int("Left", left),
        Int("Top", top), Int("Width", width), Int("Height", height), Bool("LockLeft", false), Bool("LockTop", false),
        Bool("LockRight", false), Bool("LockBottom", false), Int("TabPanelIndex", 0), Int("TabIndex", 0),
        Bool("Enabled", true), Bool("Visible", true), Str("HelpTag", ""), Bool("AutoDeactivate", true))
        .bytes();
}

std::string Font(bool bold)
{
    // Appended only to the controls that show text: Tint, Check, Heading, Quit and Help.
    return Blob(Str("TextFont", "System"), Bool("Bold", bold), Bool("Italic", false), Bool("Underline", false)).bytes();
}

// The windows's design: each control's place, and what its blob adds to the common entries. The label has no
// TabStop entry (it keeps its default) and stands partly above the window's top edge.
struct ControlPlace
{
    const char* name;
    // These are design coordinates within the content area. Without a menu bar, each widget's
    // mapped origin equals left,top. With a bar, top moves down by the bar's height.
    Integer left, top, width, height;
};
// The entries are in the order the blobs index them through CommonOf: 0 Tint, 1 Darkness, 2 Check,
// 3 Heading, 4 Swatch, 5 Quit, 6 Busy, 7 Help.
const ControlPlace kPlaces[] = {
    { "Tint", 20, 46, 97, 20 },
    { "Darkness", 135, 83, 145, 16 },
    { "Check", 245, 19, 28, 20 },
    { "Heading", 20, -16, 97, 40 },
    { "Swatch", 88, 77, 22, 22 },
    { "Quit", 200, 50, 60, 20 },
    { "Busy", 150, 20, 80, 10 },
    { "Help", 10, 100, 280, 12 },
};

// Nothing checks the index. It must be 0 to 7.
std::string CommonOf(int index)
{
    const auto& p = kPlaces[index];
    return Common(p.name, p.left, p.top, p.width, p.height);
}

// Resizeable false shows up as equal minimum and maximum sizes. MinimizeButton true and
// MaximizeButton false become the matching Qt window flags.
const std::string kWindowBlob = Blob(Int("Placement", 0), Int("Width", 300), Int("Height", 115), Int("MinWidth", 64),
    Int("MinHeight", 64), Int("MaxWidth", 32000), Int("MaxHeight", 32000), Int("Frame", 0), Bool("Composite", false),
    Bool("HasBackColor", false), PropertyBlobBuilder::Color("BackColor", 0xFF, 0xFF, 0xFF), Str("Title", "Test Window"),
    Bool("Visible", true), Bool("FullScreen", false), Bool("MenuBarVisible", true), Bool("CloseButton", true),
    Bool("Resizeable", false), Bool("LiveResize", true), Bool("MaximizeButton", false), Bool("MinimizeButton", true),
    Bool("FullScreenButton", false), Int("MacProcID", 0))
                                    .bytes();

// The design's ListIndex 0 reads back as -1 while the popup has no rows, and applying it logs no
// Change.
const std::string kTintBlob = CommonOf(0) + Font(false)
    + Blob(Int("ListIndex", 0), Str("InitialValue", ""), Str("DataSource", ""), Str("DataField", ""),
        Bool("TabStop", true))
          .bytes();
// Value 0 lies below Minimum 30, stored between Maximum and Minimum.
const std::string kDarknessBlob = CommonOf(1)
    + Blob(Int("TickStyle", 0), Bool("LiveScroll", true), Int("PageStep", 10), Int("LineStep", 1), Int("Maximum", 230),
        Int("Value", 0), Int("Minimum", 30), Bool("TabStop", true))
          .bytes();
// The design sets Value true, yet no Check.Action is logged while the window is built.
const std::string kCheckBlob = CommonOf(2) + Font(true)
    + Blob(Str("DataField", ""), Str("DataSource", ""), Bool("Value", true), Int("State", 1), Str("Caption", ""),
        Bool("TabStop", true))
          .bytes();
// The markup in Text reads back unchanged. The 30.0f given when the Label is created shows as a
// font pixel size of 30.
const std::string kHeadingBlob = CommonOf(3) + Font(true)
    + Blob(Str("DataField", ""), Str("DataSource", ""), Bool("Transparent", false), Bool("Selectable", false),
        Bool("Multiline", false), PropertyBlobBuilder::Color("TextColor", 0, 0, 0), Int("TextAlign", 2),
        Str("Text", "About <b>Orvane</b>"))
          .bytes();
const std::string kSwatchBlob = CommonOf(4)
    + Blob(PropertyBlobBuilder::Color("BottomRightColor", 0, 0, 0), PropertyBlobBuilder::Color("TopLeftColor", 0, 0, 0),
        Int("BorderWidth", 1), PropertyBlobBuilder::Color("FillColor", 0xFF, 0xFF, 0xFF), Bool("TabStop", true))
          .bytes();
const std::string kQuitBlob = CommonOf(5) + Font(false)
    + Blob(Str("Caption", "Quit"), Bool("Default", false), Bool("Cancel", false), Int("ButtonStyle", 0),
        Bool("TabStop", true))
          .bytes();
// With Maximum 0, the Qt progress bar gets range 0 to 0.
const std::string kBusyBlob = CommonOf(6) + Blob(Int("Value", 0), Int("Maximum", 0), Bool("TabStop", true)).bytes();
// This is a read-only, unstyled, multiline area whose text must read back exactly as kHelpText.
const std::string kHelpBlob = CommonOf(7) + Font(false)
    + Blob(Str("DataField", ""), Str("DataSource", ""), Bool("AutomaticallyCheckSpelling", true), Int("Alignment", 0),
        Bool("AcceptTabs", false), Int("LimitText", 0), Bool("ReadOnly", true), Str("Mask", ""), Str("Text", kHelpText),
        Bool("HideSelection", true), Str("Format", ""), PropertyBlobBuilder::Color("BackColor", 0xFF, 0xFF, 0xFF),
        PropertyBlobBuilder::Color("TextColor", 0, 0, 0), Bool("UseFocusRing", true), Bool("Styled", false),
        Bool("ScrollbarVertical", true), Bool("ScrollbarHorizontal", false), Bool("Multiline", true),
        Bool("Border", true), Bool("TabStop", true))
          .bytes();

// Each handler logs one line naming the control, the event and the values it sees, so the order of
// events can be checked against the log.
class TestWindow : public Window
{
public:
    static constexpr const char* kClassName = "TestWindow.TestWindow";
    TestWindow()
        : Window(kClassName)
        , serial(++gSerial)
    { }
    // Returns the open window of this class. If none is open, a new one is built and shown.
    static std::shared_ptr<TestWindow> ImplicitInstance()
    {
        return WindowClass::ImplicitInstance<TestWindow>(kClassName);
    }

    // The control is looked up by name on each call, so a caller never keeps a pointer to it
    // between steps.
    template<class C> std::shared_ptr<C> Get(const char* name) const
    {
        return WindowClass::ControlByName<C>(this, name);
    }

    void Tint_Change(PopupMenu& sender) { Log("Tint.Change " + std::to_string(sender.ListIndex())); }
    void Darkness_ValueChanged(Slider& sender) { Log("Darkness.ValueChanged " + std::to_string(sender.Value())); }
    void Darkness_Open(Slider&) { Log("Darkness.Open"); }
    void Check_Action(CheckBox& sender) { Log(std::string("Check.Action ") + (sender.Value() ? "on" : "off")); }
    void Check_Open(CheckBox&) { Log("Check.Open"); }
    // The logged x,y are coordinates within the swatch. A click at 5,6 in the swatch logs "5,6".
    bool Swatch_MouseDown(Rectangle&, Integer x, Integer y)
    {
        Log("Swatch.MouseDown " + std::to_string(x) + "," + std::to_string(y));
        return gMouseDownClaims;
    }
    void Swatch_Open(Rectangle&) { Log("Swatch.Open"); }
    void Swatch_MouseUp(Rectangle&, Integer x, Integer y)
    {
        Log("Swatch.MouseUp " + std::to_string(x) + "," + std::to_string(y));
    }
    // Closes its own window and goes on using it.
    void Quit_Action(PushButton& sender)
    {
        // Close runs first and logs Window.Close. The serial and the sender are used afterwards,
        // so the window and button must still exist until this handler returns.
        Close();
        Log("Quit.Action after Close: window " + std::to_string(serial) + ", " + sender.Caption());
    }

    const int serial;

protected:
    // The menu bar is attached before the window blob is applied. With a bar, Height() still reads
    // 115 while the native window is 115 plus the bar's height.
    void Layout() override
    {
        if (gMenuBar)
            SetMenuBar(gMenuBar);
        RuntimeMassPropertySetter(*this, kWindowBlob);
    }

    // Controls are created in this order, so the Open events fire as Darkness, Check, Swatch.
    // Those are the only three with an Open handler, and they fire before the window's own Open.
    void CreateControls() override
    {
        using WindowClass::CreateControl;
        using WindowClass::On;
        CreateControl<PopupMenu>(*this, { "Tint", kTintBlob }, On { "Change", &TestWindow::Tint_Change });
        CreateControl<Slider>(*this, { "Darkness", kDarknessBlob },
            On { "ValueChanged", &TestWindow::Darkness_ValueChanged }, On { "Open", &TestWindow::Darkness_Open });
        CreateControl<CheckBox>(*this, { "Check", kCheckBlob }, On { "Action", &TestWindow::Check_Action },
            On { "Open", &TestWindow::Check_Open });
        CreateControl<Label>(*this, { "Heading", kHeadingBlob, 30.0f });
        CreateControl<Rectangle>(*this, { "Swatch", kSwatchBlob }, On { "MouseDown", &TestWindow::Swatch_MouseDown },
            On { "Open", &TestWindow::Swatch_Open }, On { "MouseUp", &TestWindow::Swatch_MouseUp });
        CreateControl<PushButton>(*this, { "Quit", kQuitBlob }, On { "Action", &TestWindow::Quit_Action });
        CreateControl<ProgressBar>(*this, { "Busy", kBusyBlob });
        CreateControl<TextArea>(*this, { "Help", kHelpBlob });
    }

    // At Open, the implicit instance already refers to this window, so the log reads "found this".
    void Event_Open() override { Log(std::string("Window.Open ") + (FoundIsThis() ? "found this" : "found other")); }
    // Close is still handled while this window is the implicit instance. Once it returns,
    // RuntimeGetImplicitWindow gives nullptr.
    void Event_Close() override { Log(std::string("Window.Close ") + (FoundIsThis() ? "found this" : "found other")); }
    void Event_Restore() override { Log("Window.Restore"); }

private:
    // Compares raw pointers, so a different window of the same class reads "found other".
    bool FoundIsThis() const { return RuntimeGetImplicitWindow(kClassName).get() == this; }
};

// Lets the event loop do what it would do next: queued calls, then the deletions asked for with deleteLater.
void RunPendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowConstruction : public ::testing::Test
{
protected:
    // gSerial is left alone, so serials keep growing across tests.
    void SetUp() override
    {
        gLog.clear();
        gMouseDownClaims = true;
        gMenuBar = nullptr;
    }
    void TearDown() override
    {
        // Closes whatever window the test left open. The deferred deletions then let the next
        // test's ImplicitInstance build a new one.
        if (const auto open = RuntimeGetImplicitWindow(TestWindow::kClassName))
            open->Close();
        RunPendingEvents();
        gMenuBar = nullptr;
    }

    // Runs `step` and returns what the handlers logged meanwhile.
    template<class Step> static std::vector<std::string> Logged(Step step)
    {
        // Earlier entries, such as the Open events, are dropped, so the result holds only what
        // `step` caused.
        gLog.clear();
        step();
        return gLog;
    }
};

TEST_F(WindowConstruction, ControlsStandWhereDesignedAndNoDesignValueRunsAHandler)
{
    const auto window = TestWindow::ImplicitInstance();
    // Only the Open events ran: controls in creation order, then the window, which the implicit instance found.
    EXPECT_EQ(
        gLog, (std::vector<std::string> { "Darkness.Open", "Check.Open", "Swatch.Open", "Window.Open found this" }));

    // These widget expectations assume no menu bar, which SetUp guarantees by clearing gMenuBar.
    QMainWindow* native = window->NativeWindow();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(native->windowTitle(), "Test Window");
    EXPECT_EQ(native->size(), QSize(300, 115));
    EXPECT_EQ(native->minimumSize(), native->maximumSize()) << "not resizeable";
    EXPECT_TRUE(native->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(native->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(native->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const auto& p : kPlaces) {
        auto* widget = native->findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->mapTo(native, QPoint(0, 0)), QPoint(p.left, p.top)) << p.name;
        EXPECT_EQ(widget->size(), QSize(p.width, p.height)) << p.name;
    }

    EXPECT_TRUE(window->Get<CheckBox>("Check")->Value());
    // Stored Value 0 stays below Minimum 30, while the QSlider clamps what it shows to 30.
    EXPECT_EQ(window->Get<Slider>("Darkness")->Value(), 0) << "a design value below Minimum reads back unchanged";
    EXPECT_EQ(native->findChild<QSlider*>("Darkness")->value(), 30) << "and is shown at the nearest end";
    EXPECT_EQ(window->Get<PopupMenu>("Tint")->ListIndex(), -1);
    const auto* busy = native->findChild<QProgressBar*>("Busy");
    EXPECT_EQ(busy->minimum(), 0);
    EXPECT_EQ(busy->maximum(), 0) << "Maximum 0 is busy";
    EXPECT_EQ(window->Get<TextArea>("Help")->Text(), kHelpText);
    const auto heading = window->Get<Label>("Heading");
    EXPECT_EQ(heading->Text(), "About <b>Orvane</b>");
    EXPECT_EQ(heading->NativeWidget()->font().pixelSize(), 30) << "the default unit is the design's pixels";
    EXPECT_TRUE(heading->NativeWidget()->font().bold());
}

TEST_F(WindowConstruction, TheContentAreaKeepsItsDesignBelowAMenuBarAndItsPositionReadsBack)
{
    // Each pass builds its own window. The first pass has no bar. The second puts a File menu in
    // gMenuBar before ImplicitInstance, so Layout attaches it.
    for (const bool withMenuBar : { false, true }) {
        SCOPED_TRACE(withMenuBar ? "with a menu bar" : "without a menu bar");
        if (withMenuBar) {
            gMenuBar = std::make_shared<MenuBar>();
            auto menu = std::make_shared<MenuItem>();
            menu->SetName("FileMenu");
            menu->SetText("File");
            auto item = std::make_shared<MenuItem>();
            item->SetName("FilePrint");
            item->SetText("Print");
            menu->Append(item);
            gMenuBar->Append(menu);
        }
        const auto window = TestWindow::ImplicitInstance();
        QMainWindow* native = window->NativeWindow();
        const int barHeight = withMenuBar ? native->menuBar()->height() : 0;
        if (withMenuBar) {
            EXPECT_GT(barHeight, 0);
        }
        EXPECT_EQ(window->Width(), 300);
        EXPECT_EQ(window->Height(), 115);
        // Height stays the content height, 115. The native window adds the bar, for example 115 +
        // 25 = 140 with a 25-pixel bar.
        EXPECT_EQ(native->size(), QSize(300, 115 + barHeight));
        const auto* check = native->findChild<QWidget*>("Check");
        EXPECT_EQ(check->mapTo(native, QPoint(0, 0)), QPoint(245, 19 + barHeight));

        window->SetTop(210);
        window->SetLeft(120);
        EXPECT_EQ(window->Top(), 210);
        EXPECT_EQ(window->Left(), 120);
        // The global origin of Check is 120 + 245 and 210 + 19, with no bar height added even on
        // the second pass. So Left and Top place the content area, not the frame.
        EXPECT_EQ(check->mapToGlobal(QPoint(0, 0)), QPoint(120 + 245, 210 + 19));
        window->Close();
        // Without running the deferred deletions here, the second pass could get the window from
        // the first pass instead of one built with the menu bar.
        RunPendingEvents();
    }
}

TEST_F(WindowConstruction, TheImplicitInstanceIsTheOpenWindowUntilItsCloseIsHandled)
{
    // A weak_ptr holds no ownership, so the window stays alive only because the framework keeps
    // it.
    std::weak_ptr<TestWindow> first = TestWindow::ImplicitInstance();
    ASSERT_FALSE(first.expired()) << "the open window is kept by the framework";
    const int firstSerial = first.lock()->serial;
    EXPECT_TRUE(first.lock()->NativeWindow()->isVisible()) << "naming a window that is not open builds and shows it";
    EXPECT_EQ(TestWindow::ImplicitInstance()->serial, firstSerial);

    EXPECT_EQ(Logged([&] { first.lock()->Close(); }), (std::vector<std::string> { "Window.Close found this" }));
    EXPECT_EQ(RuntimeGetImplicitWindow(TestWindow::kClassName), nullptr);
    // A second Close on the same window logs nothing.
    EXPECT_EQ(Logged([&] { first.lock()->Close(); }), std::vector<std::string> {}) << "a window closes once";
    RunPendingEvents();
    // The window is released only after the deferred deletions run, not at Close.
    EXPECT_TRUE(first.expired());

    EXPECT_NE(TestWindow::ImplicitInstance()->serial, firstSerial) << "a new window after the old one closed";
}

TEST_F(WindowConstruction, AWindowThatClosesItselfInItsHandlerStaysValidUntilTheHandlerReturns)
{
    std::weak_ptr<TestWindow> window = TestWindow::ImplicitInstance();
    const int serial = window.lock()->serial;
    // QPointer becomes null when Qt deletes the native window, which shows that the deletion
    // really happened.
    QPointer<QMainWindow> native = window.lock()->NativeWindow();
    auto* quit = native->findChild<QWidget*>("Quit");

    const auto logged = Logged([&] { QTest::mouseClick(quit, Qt::LeftButton); });
    EXPECT_EQ(logged,
        (std::vector<std::string> {
            "Window.Close found this", "Quit.Action after Close: window " + std::to_string(serial) + ", Quit" }));
    EXPECT_EQ(RuntimeGetImplicitWindow(TestWindow::kClassName), nullptr);
    RunPendingEvents();
    EXPECT_TRUE(window.expired());
    EXPECT_TRUE(native.isNull());
}

TEST_F(WindowConstruction, TheCloseButtonClosesAsCloseDoesAndRestoringRaisesRestore)
{
    const auto window = TestWindow::ImplicitInstance();
    QMainWindow* native = window->NativeWindow();
    // Minimizing logs nothing. Only the return from minimized to the normal state raises Restore.
    EXPECT_EQ(Logged([&] { native->setWindowState(Qt::WindowMinimized); }), std::vector<std::string> {});
    EXPECT_EQ(
        Logged([&] { native->setWindowState(Qt::WindowNoState); }), std::vector<std::string> { "Window.Restore" });

    // Closing through Qt runs the same Close event as Window::Close, and a later Close adds
    // nothing.
    EXPECT_EQ(Logged([&] { native->close(); }), std::vector<std::string> { "Window.Close found this" });
    EXPECT_EQ(RuntimeGetImplicitWindow(TestWindow::kClassName), nullptr);
    EXPECT_EQ(Logged([&] { window->Close(); }), std::vector<std::string> {});
}

TEST_F(WindowConstruction, ControlEventsFromCodeAndFromTheUser)
{
    const auto window = TestWindow::ImplicitInstance();
    QMainWindow* native = window->NativeWindow();
    // Each call fetches the control anew through Get.
    const auto check = [&] { return window->Get<CheckBox>("Check"); };
    const auto slider = [&] { return window->Get<Slider>("Darkness"); };
    const auto popup = [&] { return window->Get<PopupMenu>("Tint"); };
    auto* checkWidget = native->findChild<QWidget*>("Check");
    auto* sliderWidget = native->findChild<QSlider*>("Darkness");
    auto* popupWidget = native->findChild<QComboBox*>("Tint");

    // Each step runs inside Logged, and its log must equal `logged` exactly. An empty list means
    // the step must raise no event.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> logged;
    };
    // Setting a value from code fires the handler only when the value changes. 500 is kept even
    // though Maximum is 230. The user's Left key moves the slider from 230, where the slider shows
    // it, down by LineStep 1 to 229.
    const Step steps[] = {
        { "check box set to another value", [&] { check()->SetValue(false); }, { "Check.Action off" } },
        { "check box set to its value", [&] { check()->SetValue(false); }, {} },
        { "check box clicked", [&] { QTest::mouseClick(checkWidget, Qt::LeftButton); }, { "Check.Action on" } },
        { "slider set beyond Maximum", [&] { slider()->SetValue(500); }, { "Darkness.ValueChanged 500" } },
        { "slider set to its value", [&] { slider()->SetValue(500); }, {} },
        { "slider moved by the user", [&] { QTest::keyClick(sliderWidget, Qt::Key_Left); },
            { "Darkness.ValueChanged 229" } },
        { "rows added",
            [&] {
                // Adding rows logs no Change, and the index stays -1 until a row is chosen.
                for (const char* row : { "Gray", "Blue", "Yellow" })
                    popup()->AddRow(row);
            },
            {} },
        { "row chosen in code", [&] { popup()->SetListIndex(1); }, { "Tint.Change 1" } },
        { "same row chosen again", [&] { popup()->SetListIndex(1); }, {} },
        { "row chosen by the user", [&] { popupWidget->setCurrentIndex(2); }, { "Tint.Change 2" } },
    };
    for (const auto& step : steps)
        EXPECT_EQ(Logged(step.act), step.logged) << step.what;

    EXPECT_TRUE(check()->Value());
    EXPECT_EQ(slider()->Value(), 229);
    // Row 2 chosen by the user is the third one added, "Yellow".
    EXPECT_EQ(popup()->Text(), "Yellow");
    EXPECT_EQ(popup()->ListCount(), 3);

    // A value set from code outside the range stays as set; the slider shows the nearest end.
    slider()->SetValue(-5);
    EXPECT_EQ(slider()->Value(), -5);
    EXPECT_EQ(sliderWidget->value(), 30);
}

TEST_F(WindowConstruction, MouseUpReachesTheRectangleOnlyAfterAClaimedMouseDown)
{
    const auto window = TestWindow::ImplicitInstance();
    auto* swatch = window->NativeWindow()->findChild<QWidget*>("Swatch");
    struct Case
    {
        bool claims;
        std::vector<std::string> logged;
    };
    // With claims false, the press is not claimed and only MouseDown is logged. With true, MouseUp
    // follows at the same point, 5,6.
    const Case cases[] = {
        { false, { "Swatch.MouseDown 5,6" } },
        { true, { "Swatch.MouseDown 5,6", "Swatch.MouseUp 5,6" } },
    };
    for (const auto& c : cases) {
        gMouseDownClaims = c.claims;
        EXPECT_EQ(Logged([&] { QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(5, 6)); }), c.logged)
            << "MouseDown returns " << c.claims;
    }
}

TEST_F(WindowConstruction, AHandlerThatDoesNotFitItsEventIsRefused)
{
    const auto window = TestWindow::ImplicitInstance();
    const auto swatch = window->Get<Rectangle>("Swatch");
    // The signature takes no coordinates and returns void, while MouseDown's handler takes x and y
    // and returns bool. Adding it to MouseDown throws, and so does adding it under "Action".
    const std::function<void(Rectangle&)> wrongArguments = [](Rectangle&) {};
    EXPECT_THROW(RuntimeAddEventHandler(*swatch, "MouseDown", wrongArguments), RuntimeException);
    EXPECT_THROW(RuntimeAddEventHandler(*swatch, "Action", wrongArguments), RuntimeException);
    // Each event takes one handler: the Open event has one already.
    EXPECT_THROW(RuntimeAddEventHandler(*swatch, "open", wrongArguments), RuntimeException);
}

// Positions and sizes beyond what X can address (a hand-edited settings file, a damaged design) saturate at its
// limits instead of overflowing Qt's geometry sums or asking for a window no server can show. The sanitizer build
// fails on any overflow on the way.
TEST_F(WindowConstruction, PositionsAndSizesSaturateAtWhatXCanAddress)
{
    const auto window = TestWindow::ImplicitInstance();
    // Hidden, so that no size below makes a backing store.
    window->SetVisible(false);
    const auto swatch = window->Get<Rectangle>("Swatch");
    struct Setter
    {
        const char* name;
        // Plain function pointers are used, and the captureless lambdas below convert to them.
        void (*set)(Window& window, Control& control, Integer value);
        Integer (*get)(const Window& window, const Control& control);
        bool extent; // a size (0 to 32767) rather than a position (-32767 to 32767)
    };
    const Setter setters[] = {
        { "window Left", [](Window& w, Control&, Integer v) { w.SetLeft(v); },
            [](const Window& w, const Control&) { return w.Left(); }, false },
        { "window Top", [](Window& w, Control&, Integer v) { w.SetTop(v); },
            [](const Window& w, const Control&) { return w.Top(); }, false },
        { "window Width", [](Window& w, Control&, Integer v) { w.SetWidth(v); },
            [](const Window& w, const Control&) { return w.Width(); }, true },
        { "window Height", [](Window& w, Control&, Integer v) { w.SetHeight(v); },
            [](const Window& w, const Control&) { return w.Height(); }, true },
        { "control Left", [](Window&, Control& c, Integer v) { c.SetProperty("Left", v); },
            [](const Window&, const Control& c) { return c.Left(); }, false },
        { "control Top", [](Window&, Control& c, Integer v) { c.SetProperty("Top", v); },
            [](const Window&, const Control& c) { return c.Top(); }, false },
        { "control Width", [](Window&, Control& c, Integer v) { c.SetProperty("Width", v); },
            [](const Window&, const Control& c) { return c.Width(); }, true },
        { "control Height", [](Window&, Control& c, Integer v) { c.SetProperty("Height", v); },
            [](const Window&, const Control& c) { return c.Height(); }, true },
    };
    // Expected read-backs for each raw value. A position is clamped to -32767 through 32767. A
    // size is clamped to 0 through 32767, so every negative size reads 0; for example -1234
    // becomes 0.
    const struct
    {
        Integer value;
        Integer position, extent;
    } values[] = {
        { INT_MAX, 32767, 32767 },
        { INT_MIN, -32767, 0 },
        { 1000000000, 32767, 32767 },
        { -1000000000, -32767, 0 },
        { 1234, 1234, 1234 },
        { -1234, -1234, 0 },
    };
    // The window is not reset between setters, so each setter starts from the values the previous
    // setters left.
    for (const auto& setter : setters) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(setter.name) + " " + std::to_string(v.value));
            setter.set(*window, *swatch, v.value);
            EXPECT_EQ(setter.get(*window, *swatch), setter.extent ? v.extent : v.position);
            const QRect native = window->NativeWindow()->geometry();
            // The rectangle runs from -32767 with width 65535, so its last column is -32767 +
            // 65535 - 1 = 32767, covering every allowed position.
            EXPECT_TRUE(QRect(-32767, -32767, 2 * 32767 + 1, 2 * 32767 + 1).contains(native.topLeft()));
            EXPECT_LE(std::max(native.width(), native.height()), 32767);
        }
    }
}

} // namespace
