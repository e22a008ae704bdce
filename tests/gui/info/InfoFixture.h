#pragma once

#include "platform/ui/Window.h"
#include "tests/support/EscapedHandlers.h"
#include "tests/support/UrlRecorder.h"

#include <QMainWindow>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

// The application object with the main menu bar and its menu commands bound, as start-up leaves it, and every
// address the program opens recorded instead of opened. An exception that escapes one of the program's handlers
// fails the test instead of ending the run. The about box and the version window are closed at the end of each
// test.
class InfoWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses the main menu bar's item of that name, as a person does.
    static void Choose(const char* itemName);

    // The open windows of the program whose title is `title`.
    static int OpenWindowsTitled(const QString& title);

    // The window's widget for the control of that name.
    template<class W> static W* Widget(const platform::Window& window, const char* name)
    {
        auto* widget = window.NativeWindow()->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    EscapedHandlers escapes;
    UrlRecorder urls;
};

// A control's design as a person sees it: its class, where it stands, what it says, how that is aligned, in which
// font. A text of nullptr is not compared (the version labels are compared with the running version).
struct ControlSeen
{
    const char* name;
    const char* qtClass;
    QRect geometry;
    const char* text;
    Qt::Alignment horizontal; // labels only
    const char* family; // nullptr: the application's font
    int pixelSize; // 0: the application's size
    bool bold;
};

// The window is open and shown with that title and content size, of fixed size, with a close button alone and no
// menu bar of its own.
void ExpectFixedWindow(const platform::Window& window, const char* title, int width, int height);

// Every control of the window is as `seen` says.
void ExpectControls(const platform::Window& window, std::initializer_list<ControlSeen> seen);
