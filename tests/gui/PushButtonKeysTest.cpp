// Return presses a window's default button and Escape its cancel button, as in a dialog, though the framework's
// windows are main windows.
#include "platform/ui/Controls.h"
#include "platform/ui/PropertyBlob.h"
#include "platform/ui/Window.h"
#include "ui/PropertyBlobBuilder.h"
#include "ui/WindowClass.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A button's blob: its place, caption and roles.
std::string ButtonBlob(const char* name, Integer left, bool isDefault, bool isCancel)
{
    using namespace PropertyBlobBuilder;
    return Blob(Str("Name", name), Int("Left", left), Int("Top", 10), Int("Width", 60), Int("Height", 22),
        Str("Caption", name), Bool("Default", isDefault), Bool("Cancel", isCancel))
        .bytes();
}

// "OK" is the default button, "Dismiss" the cancel button, "Other" neither.
class ButtonsWindow : public Window
{
public:
    ButtonsWindow()
        : Window("ButtonsWindow.ButtonsWindow")
    { }

    void Pressed(PushButton& sender) { pressed += (pressed.empty() ? "" : " ") + sender.Caption(); }

    QPushButton* Button(const char* name) const
    {
        return NativeWindow()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Sets the roles of the button of that name, as a blob does.
    void SetRoles(const char* name, bool isDefault, bool isCancel) const
    {
        using namespace PropertyBlobBuilder;
        RuntimeMassPropertySetter(*WindowClass::ControlByName<PushButton>(this, name),
            Blob(Bool("Default", isDefault), Bool("Cancel", isCancel)).bytes());
    }

    std::string pressed; // the captions of the buttons pressed, in order

protected:
    void Layout() override
    {
        using namespace PropertyBlobBuilder;
        RuntimeMassPropertySetter(*this, Blob(Int("Width", 300), Int("Height", 50), Bool("Resizeable", false)).bytes());
    }

    void CreateControls() override
    {
        const struct
        {
            const char* name;
            bool isDefault, isCancel;
        } buttons[] = { { "OK", true, false }, { "Dismiss", false, true }, { "Other", false, false } };
        Integer left = 10;
        for (const auto& b : buttons) {
            WindowClass::CreateControl<PushButton>(*this, { b.name, ButtonBlob(b.name, left, b.isDefault, b.isCancel) },
                WindowClass::On { "Action", &ButtonsWindow::Pressed });
            left += 70;
        }
    }
};

class PushButtonKeys : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const auto& window : opened)
            window->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new window, shown and active.
    std::shared_ptr<ButtonsWindow> Open()
    {
        auto window = RuntimeNewObject<ButtonsWindow>();
        window->Constructor();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
        opened.push_back(window);
        return window;
    }

    // Presses the key with the focus on the widget (the content area when none is named) and returns the buttons
    // of the window that it pressed.
    static std::string Press(ButtonsWindow& window, Qt::Key key, const char* focusName = nullptr)
    {
        window.pressed.clear();
        QWidget* focus = focusName ? window.Button(focusName) : window.ContentArea();
        focus->setFocus();
        QTest::keyClick(focus, key);
        return window.pressed;
    }

    std::vector<std::shared_ptr<ButtonsWindow>> opened;
};

TEST_F(PushButtonKeys, ReturnPressesTheDefaultButtonAndEscapeTheCancelButtonOnce)
{
    const auto window = Open();
    const struct
    {
        const char* focus; // a button's name, or nullptr for the window's content area
        Qt::Key key;
        const char* pressed;
    } cases[] = {
        { nullptr, Qt::Key_Return, "OK" },
        { nullptr, Qt::Key_Enter, "OK" },
        { nullptr, Qt::Key_Escape, "Dismiss" },
        { "Other", Qt::Key_Return, "OK" },
        { "Other", Qt::Key_Escape, "Dismiss" },
        { "OK", Qt::Key_Return, "OK" },
        { "Dismiss", Qt::Key_Escape, "Dismiss" },
        { "Other", Qt::Key_Space, "Other" }, // the focused button keeps its own key
        { nullptr, Qt::Key_A, "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Press(*window, c.key, c.focus), c.pressed)
            << QKeySequence(c.key).toString().toStdString() << " with the focus on " << (c.focus ? c.focus : "none");
    }
}

TEST_F(PushButtonKeys, AButtonThatCannotBePressedOrNoLongerHasItsRoleTakesNoKey)
{
    const struct
    {
        const char* what;
        std::function<void(ButtonsWindow&)> change;
        Qt::Key key;
    } cases[] = {
        { "default button disabled", [](ButtonsWindow& w) { w.Button("OK")->setEnabled(false); }, Qt::Key_Return },
        { "cancel button hidden", [](ButtonsWindow& w) { w.Button("Dismiss")->hide(); }, Qt::Key_Escape },
        { "Default set to false", [](ButtonsWindow& w) { w.SetRoles("OK", false, false); }, Qt::Key_Return },
        { "Cancel set to false", [](ButtonsWindow& w) { w.SetRoles("Dismiss", false, false); }, Qt::Key_Escape },
    };
    for (const auto& c : cases) {
        const auto window = Open();
        c.change(*window);
        EXPECT_EQ(Press(*window, c.key), "") << c.what;
    }
}

TEST_F(PushButtonKeys, OneButtonCanBeBothDefaultAndCancel)
{
    const auto window = Open();
    window->SetRoles("OK", false, false);
    window->SetRoles("Dismiss", false, false);
    window->SetRoles("Other", true, true);
    EXPECT_EQ(Press(*window, Qt::Key_Return), "Other");
    EXPECT_EQ(Press(*window, Qt::Key_Escape), "Other");
}

TEST_F(PushButtonKeys, TheKeysActInTheActiveWindowAlone)
{
    const auto behind = Open();
    const auto front = Open();
    EXPECT_EQ(Press(*front, Qt::Key_Return), "OK");
    EXPECT_EQ(behind->pressed, "");
}

} // namespace
